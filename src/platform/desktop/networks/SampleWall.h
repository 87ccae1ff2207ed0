#pragma once

#include "engine/Engine.h"

namespace platform {

// The one wall that stands in for every offer wall and survey wall. Like a wall on a phone, it pauses the game for as
// long as it is open. Each of its offers can be completed once on each visit.
class SampleWall : public Singleton<SampleWall> {
public:
    struct Visit {
        std::string network, userId;
        bool hasSurveys = false;
        std::function<void(bool completedAny)> onClosed;
    };
    struct Row {
        int coins = 0;
        Text *title{}, *description{};
        Image* picture = nullptr;
        Node *completeButton{}, *doneMark{};
    };

    Node* panel = nullptr;
    Text* networkLabel = nullptr;
    std::vector<Row> rows;

    void Open(Visit newVisit);
    void Complete(std::size_t position);
    void Close();

private:
    void Update() override;

    std::optional<Visit> visit;
    bool completedAny = false;
};

}
