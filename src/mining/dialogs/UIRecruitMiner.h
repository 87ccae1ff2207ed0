#pragma once

#include "engine/Engine.h"

namespace Tallowfen::UI {

// Offers one more miner for a video. Without a video the miner comes at once, with an interstitial if there is one.
class UIRecruitMiner : public Component {
public:
    static void AddMinerInstantly();

    void AddMiner() { StartRoutine(AddMinerWithVideoOrInterstitial()); }
    void ActionClose(bool dismissed = true);
    void ActionSendToWork();
    void ActionFinishWork();

private:
    Routine AddMinerWithVideoOrInterstitial();
};

}
