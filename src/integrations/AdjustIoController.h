#pragma once

#include <optional>
#include <string>

#include "engine/Engine.h"
#include "platform/Attribution.h"

namespace Tallowfen {
struct PayoutData;
}

// Learns where this install came from, accepts the invite that led to it, and reports the player's milestones to the
// attribution service and as tags to the push service.
class AdjustIoController : public Singleton<AdjustIoController> {
public:
    static inline Event<void()> OnAdjustIoStarted;

    // The install-source group. The first one decided stays for good.
    std::string CurrentNetwork;
    bool IsPlayerLovooUser = false;
    // The mine field sets it to 0 at every boost. It is stored with the frame that changed it.
    int WorkingMinerAfterLastVideoBoost = 0;

    // The event's token is the setting "AttributionToken" + name, such as "AttributionTokenTutorialCompleted".
    static void TrackEvent(const std::string& name);

    void SaveValues();
    void LoadValues();

private:
    void OnCreate() override;
    void OnEnable() override;
    void Update() override;

    void HandleOnAppStartFinished();
    void StartService();
    void HandleOnAttributionChanged(const std::optional<platform::AttributionRecord>& attribution);
    void StartAttribution(const std::optional<platform::AttributionRecord>& attribution);
    void SetCurrentCurrentNetworkAndSetUser(const std::string& group);
    void AcceptInvite(const std::string& inviterId);

    void HandleOnCommitting();
    void HandleOnCurrentTutorialStepChanged(int step);
    void HandleOnMinerChanged(int working, int miners, bool increase, bool isNewMiner);
    void HandleOnGoldChanged(int gold, int delta, bool increase);
    void HandleOnCoinsChanged(int coins, bool increase);
    void HandleOnPayoutSend(const Tallowfen::PayoutData& payout, bool success);

    bool adjustIoStarted = false;
    std::optional<platform::AttributionRecord> currentAttribution;
    bool isAttributionChanged = false;
};
