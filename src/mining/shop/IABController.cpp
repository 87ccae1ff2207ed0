/*
 * Builds the pickaxe catalogue from PickaxePacks, grants items by product id and works out the
 * sale window. ApplyItem maps the id to a pack, adds the pickaxes and stores the paying mark
 * before it opens the result screen and raises OnPurchaseCompleted, so listeners find the grant
 * already made. Prices and ownership are worked out anew on each call. The paying mark is the only
 * state kept here, and SaveValues and LoadValues carry it to and from the store.
 */
#include "mining/shop/IABController.h"

#include "core/Balancing.h"
#include "core/DebugController.h"
#include "core/Helpers.h"
#include "core/TimeController.h"
#include "integrations/AnalyticsController.h"
#include "mining/economy/Pickaxe.h"
#include "mining/shop/PickaxePack.h"
#include "platform/Push.h"
#include "ui/UIController.h"

namespace Tallowfen {
namespace {

constexpr const char* SaveKey = "IabSaveData";

// What a store would show: the amount as the player's language writes it, in the currency of the player's region.
// A region of its own currency has a term; the others pay in euros.
std::string SamplePrice(const std::string& productId) {
    // The whole id picks the amount, so a sale item reads a term of its own, such as
    // brackwend.pickaxe.steel.sale.price.
    const std::string amount = Localization::Get(productId + ".price");
    const std::string price =
        Localization::Find("Shop.Price." + Localization::RegionCode()).value_or(Localization::Get("Shop.Price"));
    return Replace(price, "[Amount]", amount);
}

}

std::vector<Product> IABController::GetProducts() const {
    std::vector<Product> products;
    for (const PickaxePack& pack : PickaxePacks) {
        // Only the diamond pack can be owned for good. Its regular and sale items then stay in the
        // catalogue but are marked unavailable. The type is tested first because
        // IsOwningNonConsumable logs a warning for steel and titan.
        const bool isOwned = pack.type == PickaxeType::Diamond && IsOwningNonConsumable(pack.Id());
        for (const std::string& id : {pack.Id(), pack.Id().append(SaleSuffix)})
            products.push_back({id, SamplePrice(id), !isOwned});
    }
    return products;
}

std::optional<Product> IABController::GetProduct(const std::string& id) const {
    for (const Product& product : GetProducts())
        if (product.id == id) return product;
    return std::nullopt;
}

void IABController::ApplyItem(std::string productId) {
    if (productId.empty())
        return DebugController::LogWarning("Purchase | Unable to ApplyItem, given ProductId is null!");

    // A sale id resolves to the pack of its regular item, so both grant the same amount.
    const auto pack = PickaxePack::OfItem(productId);
    if (!pack) {
        DebugController::LogWarning(
            fmt::format("Purchase | ProcessPurchase: FAIL. Unrecognized product: '{0}'", productId));
        UI::UIController::Instance->OpenScreen(UI::GameScreen::IabResult, {productId, IabResultState::Error});
        return;
    }
    Pickaxe::AddPickaxe(pack->type, pack->amount);
    isPayingUser = true;
    // The pickaxes are stored at once, and so is the mark of the player who paid for them.
    SaveValues();
    UI::UIController::Instance->OpenScreen(UI::GameScreen::IabResult, {productId, IabResultState::Validated});
    platform::Push::Get().SendTag("Purchase", "Completed");
    AnalyticsController::Instance->LogEvent("IABPurchase", Json::Object({{"ProductId", productId}}));
    OnPurchaseCompleted.Raise(productId);
}

bool IABController::IsOwningNonConsumable(const std::string& productId) const {
    const auto pack = PickaxePack::OfItem(productId);
    // Ownership is read from the highest pickaxe type, not from a record of purchases, so a
    // diamond pickaxe gained elsewhere counts too.
    if (pack && pack->type == PickaxeType::Diamond) return Pickaxe::GetHighestPickaxeType() == PickaxeType::Diamond;
    DebugController::LogWarning(fmt::format("Unable to check, if ProductId '{}' is owned by user!", productId));
    return false;
}

bool IABController::IsSaleAvailable() const {
    return GetTimeLeftInSale() > TimeController::NullTimeSpan;
}

TimeSpan IABController::GetTimeLeftInSale() const {
    const DateTime now = TimeController::Instance->CurrentServerUTCTime;
    const DateTime start = Helpers::TimeFromUnixTimestamp(Balancing::Instance->SaleStartTimeStamp);
    const DateTime end = Helpers::TimeFromUnixTimestamp(Balancing::Instance->SaleEndTimeStamp);
    // Both ends are exclusive, and a start at or after the end can never match, so such a window
    // counts as no sale.
    return start < now && now < end ? end - now : TimeController::NullTimeSpan;
}

Json IABController::SaveValues() const {
    Json record = Json::Object({{"IsPayingUser", isPayingUser}});
    Store::SetJson(SaveKey, record);
    return record;
}

void IABController::LoadValues(const Json& jsonData) {
    // A record passed in wins over the stored one. The present value serves as the fallback for
    // the flag.
    isPayingUser = (jsonData.Exists() ? jsonData : Store::GetJson(SaveKey)).Flag("IsPayingUser", isPayingUser);
}

}
