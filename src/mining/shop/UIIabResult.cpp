/*
 * Fills the result panel from a product id and an outcome, and keeps both so that closing can hand
 * them to OnUiIabResultClosed. Init looks up the texts, the amount and the picture and passes them
 * to the setters, which hide the amount and the image when there is nothing to show.
 */
#include "mining/shop/UIIabResult.h"

#include "core/Helpers.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "mining/shop/PickaxePack.h"
#include "ui/UIController.h"

namespace Tallowfen::UI {
namespace {

// A pack's description opens with its size, which the panel shows apart.
std::string WithoutPackSize(const std::string& description) {
    const auto comma = description.find(',');
    // The offset of 2 skips the comma and the space after it, so "100, strong" gives "strong".
    // Without a comma, or with fewer than two characters after it, the whole text is kept.
    return comma != std::string::npos && comma + 2 < description.size() ? Trim(description.substr(comma + 2))
                                                                        : description;
}

}

void UIIabResult::Init(const std::string& productId, IabResultState resultState) {
    purchaseResultState = resultState;
    purchaseProductId = productId;
    const bool isGranted = resultState == IabResultState::Validated;
    const bool isPickaxe = Contains(productId, "pickaxe");
    // An id that contains "pickaxe" but names no known pack yields the empty standard one, so the
    // panel shows the standard picture and no amount.
    const PickaxePack pack = isPickaxe ? PickaxePack::NamedIn(productId) : PickaxePack{};

    SetTitle(Helpers::GetLocalizedString(isGranted ? "Purchase.Validated.Title" : "Purchase.Failure.Title"));
    SetMessage(
        Helpers::GetLocalizedString(isGranted ? "Purchase.Validated.Description" : "Purchase.Failure.Description"));
    // An unknown item has no terms, and its id would tell the player nothing.
    const std::string description = Localization::Find(productId + ".desc").value_or("");
    SetProductDetails(Localization::Find(productId).value_or(""),
                      isPickaxe ? WithoutPackSize(description) : description, isGranted ? pack.amount : 0);
    SetProductImage(isPickaxe ? PickaxeSprite(pack.type) : Sprite());
}

void UIIabResult::SetTitle(std::string title) {
    titleText->SetText(std::move(title));
}

void UIIabResult::SetMessage(std::string message) {
    messageText->SetText(std::move(message));
}

void UIIabResult::SetProductDetails(std::string productName, std::string description, int amount) {
    productTitle->SetText(std::move(productName));
    productDescription->SetText(std::move(description));
    // A failed purchase arrives here with 0, so the "+0" set below stays hidden.
    productAmount->GetNode().SetActive(amount > 0);
    productAmount->SetText(fmt::format("+{}", amount));
}

void UIIabResult::SetProductImage(Sprite sprite) {
    productImage->GetNode().SetActive(static_cast<bool>(sprite));
    productImage->sprite = std::move(sprite);
}

void UIIabResult::ActionClose() {
    GetNode().SetActive(false);
    UIController::Instance->OpenScreen(GameScreen::MainScreen);
    OnUiIabResultClosed.Raise(purchaseProductId, purchaseResultState);
}

}
