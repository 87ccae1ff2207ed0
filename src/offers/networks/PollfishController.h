#pragma once

#include "engine/Engine.h"
#include "platform/PollfishSdk.h"
#include "ui/GameScreen.h"

namespace Tallowfen {

// Starts the survey panel, hidden, and again after each visit of the pre-offerwall so that it holds a fresh survey.
class PollfishController : public Component {
public:
    platform::PollfishSdk::Position pollfishPosition = platform::PollfishSdk::Position::MiddleLeft;
    int indPadding = 10;
    bool customMode = true;

private:
    void OnEnable() override;
    void HandleOnPostGameScreenChanged(UI::GameScreen screen);
    void InitPollfish();

    std::string apiKey;
};

}
