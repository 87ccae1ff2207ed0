/*
 * Picks the payout row for the player's language or region, prices its options in gold and books a
 * payout once the back end has accepted it. The device locale, set when the app has started,
 * steers the lookup: FindRow resolves it to a table row, and rates, symbols and minimums are read
 * from that row at each call. A request goes out with currentPayout and takes no gold. The answer
 * comes in through ReceivedPayoutResponce, and a success records the pending payout, may empty the
 * safe and then removes the gold.
 */
#include "rewards/payout/PayoutController.h"

#include "core/AppStartController.h"
#include "core/Balancing.h"
#include "core/DebugController.h"
#include "core/Helpers.h"
#include "core/server/ServerCommunicationController.h"
#include "integrations/AnalyticsController.h"
#include "mining/economy/Gold.h"
#include "mining/shop/IABController.h"
#include "rewards/StoredTime.h"
#include "rewards/payout/UIPayoutSafeOffer.h"

namespace Tallowfen {
namespace {

// "de-AT" gives "de". Without a hyphen, find returns npos and the whole code comes back.
std::string LanguagePart(const std::string& code) {
    return code.substr(0, code.find('-'));
}

// The row itself, not a copy: the rate and the symbol are asked for once for each option shown.
const RegionPayout& FindRow(std::string code) {
    // Static, so that the returned reference stays valid when the table is empty.
    static const RegionPayout noRow;
    const auto& table = Balancing::Instance->Payouts;
    // A code with a hyphen is matched against LanguageCode, any other against RegionCode. Only the
    // table's side is lowered here, so callers must pass a lower-case code.
    const bool namesLanguage = Contains(code, "-");
    for (const RegionPayout& row : table)
        if (ToLower(namesLanguage ? row.LanguageCode : row.RegionCode) == code) return row;

    // Second try, by language alone: "de-at" without a row of its own takes the first row whose
    // language code starts with "de". An empty code is a prefix of everything and so takes the
    // first row.
    code = LanguagePart(code);
    for (const RegionPayout& row : table)
        if (ToLower(row.LanguageCode).starts_with(code)) return row;

    // By now the code has been cut to its language part, so "xx-yy" is logged as "xx".
    DebugController::LogWarning(
        fmt::format("No Payout defined for LanguageCode '{}', returning default (en-US)!", code));
    return table.empty() ? noRow : table.front();
}

}

void PayoutController::OnEnable() {
    ListenWhileEnabled(AppStartController::OnAppStartFinished, &PayoutController::HandleOnAppStartFinished);
    ListenWhileEnabled(UI::UITutorialDynamicOverlayDialog::OnDynamicOverlayDialogClosed,
                       &PayoutController::HandleOnDynamicOverlayDialogClosed);
    ListenWhileEnabled(UI::UIPayoutSafeOffer::OnPlayerChooseToStoreGoldResult,
                       &PayoutController::HandleOnPlayerChooseToStoreGoldResult);
}

void PayoutController::HandleOnAppStartFinished() {
    // "de-AT" gives "de" and "AT", and a bare "de" gives an empty country. Taking the last piece
    // skips a script in the middle: "zh-Hans-CN" gives "zh" and "CN".
    const auto pieces = Split(Application::Locale(), '-');
    SetLanguage(pieces.front(), pieces.size() > 1 ? pieces.back() : "");
}

void PayoutController::SetLanguage(std::string localLanguageCode, const std::string& localCountryCode) {
    Log::Info(fmt::format("SetLanguage('{}', '{}')", localLanguageCode, localCountryCode));
    // Logs the localization as it stood before the change.
    LogLocalization();
    localLanguageCode = LanguagePart(localLanguageCode);
    // Without a country the code ends in a hyphen, as in "de-". FindRow still resolves that
    // through its language pass.
    DeviceLanguageCode = localLanguageCode + "-" + localCountryCode;
    // The texts fall back by themselves: to the language without its region, then to English.
    SetCurrentLanguageCode(DeviceLanguageCode);
    // Raised after the new language is set, so listeners can already read it. The country comes
    // first here, the reverse of this method's own parameters, and as both are strings the
    // compiler won't notice a swap.
    OnPayoutLocaleInfoLoaded.Raise(localCountryCode, localLanguageCode);
}

std::string PayoutController::CurrentLanguage() const {
    return Localization::Get("Language.Name");
}

std::string PayoutController::CurrentRegion() const {
    const auto& table = Balancing::Instance->Payouts;
    const auto row = std::ranges::find(table, CurrentRegionCode(), &RegionPayout::RegionCode);
    // A region without a row is shown by its bare code.
    return row == table.end() ? CurrentRegionCode() : row->Region;
}

void PayoutController::SetCurrentRegionCode(const std::string& code) {
    // Keeps the language and swaps the region: "de-DE" with "AT" becomes "de-AT".
    // DeviceLanguageCode stays as it is.
    SetCurrentLanguageCode(LanguagePart(CurrentLanguageCode()) + "-" + code);
}

void PayoutController::LogLocalization() const {
    DebugController::Log("CurrentLanguage: " + CurrentLanguage());
    DebugController::Log("CurrentLanguageCode: " + CurrentLanguageCode());
    DebugController::Log("CurrentRegion: " + CurrentRegion());
    DebugController::Log("CurrentRegionCode: " + CurrentRegionCode());
}

std::string PayoutController::GetCurrentLanguageOrRegionCode() const {
    // Once SetLanguage has run, the device code wins over a language chosen later. Before that,
    // the localization's language code is used, or its region code if that is empty.
    if (IsPlayoutDefined(DeviceLanguageCode)) return DeviceLanguageCode;
    return CurrentLanguageCode().empty() ? CurrentRegionCode() : CurrentLanguageCode();
}

RegionPayout PayoutController::GetPayoutListForRegion(std::string code) const {
    if (code.empty()) code = GetCurrentLanguageOrRegionCode();
    // A copy, because the filtering below must not alter the configuration's table.
    RegionPayout row = FindRow(ToLower(code));
    std::erase_if(row.PayoutDatas, [&](PayoutData option) {
        // A rate of 0 or less empties the whole list. The last test drops a type whose number has
        // no enumerator, since its name does not lead back to one.
        return row.GoldToCash <= 0 || option.Value <= 0 || !EnumFromName<PayoutType>(NameOf(option.Type));
    });
    if (row.PayoutDatas.size() > MaxListedOptions) row.PayoutDatas.resize(MaxListedOptions);
    return row;
}

const RegionPayout& PayoutController::CurrentRow() const {
    return FindRow(ToLower(GetCurrentLanguageOrRegionCode()));
}

RegionPayout PayoutController::GetRegionPayout() const {
    LogLocalization();
    return GetPayoutListForRegion({});
}

int PayoutController::MinPayValue() const {
    return CurrentRow().MinPayValue;
}

int PayoutController::GoldToCash() const {
    return CurrentRow().GoldToCash;
}

std::string PayoutController::CurrencySymbol() const {
    return CurrentRow().CurrencySymbol;
}

int PayoutController::GoldNeededFor(PayoutData option) const {
    // At 100 gold per money unit, an option worth 5 needs 500 gold.
    return SaturatingMultiply(option.Value, GoldToCash());
}

std::string PayoutController::AmountText(int moneyUnits) const {
    return std::to_string(moneyUnits) + CurrencySymbol();
}

PayoutData PayoutController::FirstOptionWorth(int gold) const {
    const auto options = GetPayoutListForRegion({}).PayoutDatas;
    // Takes the first match in table order, not the cheapest. At 100 gold per unit, options of 5,
    // 10 and 20 need 500, 1000 and 2000, so asking for 1000 gives the 10. If none is large enough,
    // the second option stands in even though it needs less.
    for (PayoutData option : options)
        if (GoldNeededFor(option) >= gold) return option;
    return SecondOption();
}

PayoutData PayoutController::SecondOption() const {
    const auto options = GetPayoutListForRegion({}).PayoutDatas;
    if (options.empty()) return {};
    return options.size() > 1 ? options[1] : options[0];
}

PayoutData PayoutController::Get500GoldPayoutData() const {
    return FirstOptionWorth(SmallPayoutGold);
}

PayoutData PayoutController::Get1KGoldPayoutData() const {
    return FirstOptionWorth(LargePayoutGold);
}

int PayoutController::GetMinimumGoldForPayout() const {
    // An active safe raises the goal to the large payout: with options of 5 and 10 at 100 gold per
    // unit, from 500 to 1000.
    return GoldNeededFor(IsSafeActive() ? Get1KGoldPayoutData() : Get500GoldPayoutData());
}

bool PayoutController::HasEnoughGoldForPayout() const {
    return Gold::GetGold() >= GetMinimumGoldForPayout();
}

bool PayoutController::IsPayoutPossible() const {
    // Measured against the row's own minimum, whereas HasEnoughGoldForPayout uses the price of an
    // option.
    return Gold::HasEnoughGold(MinPayValue());
}

void PayoutController::SendPayoutRequest(const std::string& email) {
    // Sends the option last given to SetCurrentPayout. The gold stays untouched until the answer
    // arrives.
    ServerCommunicationController::Instance->PostPayoutRequest(email, currentPayout);
    AnalyticsController::Instance->LogEvent("Payout",
                                            Json::Object({{"IsPayingUser", IABController::Instance->IsPayingUser()}}));
}

void PayoutController::ReceivedPayoutResponce(const Json& data, PayoutData sent) {
    // Only a 1 counts as success; a missing field reads as -1 and so as a failure.
    HandlePayoutResponce(data.Int("success", -1) == 1, sent);
}

void PayoutController::HandlePayoutResponce(bool success, PayoutData sent) {
    // Listeners hear of failures too, and they run before anything is booked: during this event a
    // successful payout is not yet pending and its gold is still there.
    OnPayoutSend.Raise(sent, success);
    if (!success) return;

    AddPendingPayout(sent);
    // At 100 gold per unit, an option of 10 needs 1000 and empties the safe, while one of 5 needs
    // 500 and leaves it.
    if (IsSafeActive() && GoldNeededFor(sent) >= LargePayoutGold) {
        DebugController::Log("Safe has been emptied, because a payout with >= 1000 Gold required has been requested");
        SetGoldStoredInSafe(0);
    }
    Gold::RemoveGold(GoldNeededFor(sent));
}

void PayoutController::AddPendingPayout(PayoutData option) {
    // At most one entry is kept for each option. A repeat keeps the first request time, so it does
    // not extend the lock.
    if (!GetPendingPayout(option)) pendingPayouts.push_back({Helpers::UnixTimestampFromDateTime(ServerNow()), option});
    // Written with the gold that it takes, so that a killed game neither forgets the payout nor unlocks it early.
    SaveValues();
    OnPendingPayoutStateChanged.Raise(option);
}

std::optional<PendingPayout> PayoutController::GetPendingPayout(PayoutData option) const {
    // An option matches by both type and value.
    const auto found = std::ranges::find(pendingPayouts, option, &PendingPayout::PayoutData);
    return found == pendingPayouts.end() ? std::nullopt : std::optional(*found);
}

void PayoutController::RemovePendingPayout(PayoutData option) {
    std::erase_if(pendingPayouts, [&](const PendingPayout& pending) { return pending.PayoutData == option; });
    SaveValues();
    OnPendingPayoutStateChanged.Raise(option);
}

void PayoutController::SaveValues() {
    Store::SetJson("PendingPayouts", ToJson(pendingPayouts));
}

void PayoutController::LoadValues() {
    // Makes a load replace the list in memory instead of adding to it.
    pendingPayouts.clear();
    ReadJson(Store::GetJson("PendingPayouts"), pendingPayouts);
}

}
