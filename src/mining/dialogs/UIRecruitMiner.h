#pragma once

#include "engine/Engine.h"
#include "engine/ui/Sprite.h"

namespace Tallowfen::UI {

// Offers one more miner for a video. Without a video the miner comes at once, with an interstitial if there is one.
// A crew at its largest is told so, and offered nothing: the miner would be refused.
class UIRecruitMiner : public Component {
public:
    Text *titleText{}, *descriptionText{};
    Node *recruitButton{}, *fullCrewButton{};
    // A full crew is shown as it is, without the promise of one more.
    Image* picture{};
    Sprite spriteRecruit, spriteFullCrew;

    static void AddMinerInstantly();

    void AddMiner();
    void ActionClose(bool dismissed = true);
    void ActionOnOk() { ActionClose(false); }
    void ActionSendToWork();
    void ActionFinishWork();

private:
    void OnEnable() override;
    static bool IsCrewFull();
    Routine AddMinerWithVideoOrInterstitial();
};

}
