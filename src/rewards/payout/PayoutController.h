#pragma once

#include "engine/Engine.h"
#include "rewards/payout/PendingPayout.h"
#include "rewards/payout/RegionPayout.h"
#include "tutorial/UITutorialDynamicOverlayDialog.h"

namespace Tallowfen {

struct ServerResponseData;

// Turns gold into payout requests by the table row of the player's region, and keeps the pending payouts and the gold
// safe. There is always a row: an empty table reads as the built-in one, which offers nothing.
class PayoutController : public Singleton<PayoutController> {
public:
    using OnPayoutSendHandler = void(PayoutData payoutData, bool success);
    using OnPayoutLocaleInfoLoadedHandler = void(const std::string& localCountryCode,
                                                 const std::string& localLanguageCode);
    using OnPendingPayoutStateChangedHandler = void(PayoutData payoutData);
    static inline Event<OnPayoutSendHandler> OnPayoutSend;
    static inline Event<OnPayoutLocaleInfoLoadedHandler> OnPayoutLocaleInfoLoaded;
    static inline Event<OnPendingPayoutStateChangedHandler> OnPendingPayoutStateChanged;
    static inline Event<void()> OnStartPayoutSafeOffer, OnPayoutSafeStateChanged;

    // Such as "de-AT"; empty until the app has started.
    std::string DeviceLanguageCode;

    void SetLanguage(std::string localLanguageCode, const std::string& localCountryCode);
    std::string CurrentLanguage() const;
    std::string CurrentLanguageCode() const { return Localization::LanguageCode(); }
    void SetCurrentLanguageCode(std::string code) { Localization::SetLanguageCode(std::move(code)); }
    std::string CurrentRegion() const;
    std::string CurrentRegionCode() const { return Localization::RegionCode(); }
    void SetCurrentRegionCode(const std::string& code);
    std::string GetCurrentLanguageOrRegionCode() const;

    // A region offers a handful of options. A longer table is cut there, as each option becomes an entry on the screen.
    static constexpr std::size_t MaxListedOptions = 100;

    // The row's options are those that can be offered: one that would cost no gold is left out, and so is any past
    // the first MaxListedOptions.
    RegionPayout GetPayoutListForRegion(std::string code) const;
    RegionPayout GetRegionPayout() const;
    bool IsPlayoutDefined(const std::string& code) const { return !code.empty(); }
    int MinPayValue() const;
    int GoldToCash() const;
    std::string CurrencySymbol() const;
    int GoldNeededFor(PayoutData option) const;
    // Such as "5€".
    std::string AmountText(int moneyUnits) const;

    // The first option that needs so much gold, or else the second option.
    PayoutData Get500GoldPayoutData() const;
    PayoutData Get1KGoldPayoutData() const;
    // In a shorter row the only option, or one worth nothing.
    PayoutData SecondOption() const;
    // The option that the safe saves up for.
    std::optional<PayoutData> FindPayoutAfterSafe() const;
    int GetMinimumGoldForPayout() const;
    bool HasEnoughGoldForPayout() const;
    bool IsPayoutPossible() const;

    PayoutData CurrentPayout() const { return currentPayout; }
    void SetCurrentPayout(PayoutData option) { currentPayout = option; }
    void SendPayoutRequest(const std::string& email);
    // `sent` is the option of the request that is being answered: the player may have chosen another since.
    void ReceivedPayoutResponce(const Json& data, PayoutData sent);

    void AddPendingPayout(PayoutData option);
    std::optional<PendingPayout> GetPendingPayout(PayoutData option) const;
    void RemovePendingPayout(PayoutData option);

    int GoldStoredInSafe() const;
    void SetGoldStoredInSafe(int gold);
    int GoldSafeUsages() const;
    void SetGoldSafeUsages(int usages);
    bool IsSafeActive() const { return GoldStoredInSafe() > 0; }
    bool CanActivateSafe() const;
    void SetSafeState(bool safeActive);
    void ReportSafeActivationRequestResponse(const ServerResponseData& responseData);

    void SaveValues();
    void LoadValues();

private:
    static constexpr int SmallPayoutGold = 500, LargePayoutGold = 1000;

    void OnEnable() override;
    void HandleOnAppStartFinished();
    void HandleOnDynamicOverlayDialogClosed(UI::UITutorialDynamicOverlayDialog::DialogType typeOfDialog);
    void HandleOnPlayerChooseToStoreGoldResult(bool accepted);
    void HandlePayoutResponce(bool success, PayoutData sent);
    void ActivateSafe(const Json& reward);
    void LogLocalization() const;
    // The current row as the table holds it, its options unchecked.
    const RegionPayout& CurrentRow() const;
    PayoutData FirstOptionWorth(int gold) const;

    std::vector<PendingPayout> pendingPayouts;
    PayoutData currentPayout;
};

}
