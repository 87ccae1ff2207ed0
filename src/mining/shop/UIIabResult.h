#pragma once

#include <string>

#include "engine/Engine.h"
#include "engine/ui/Sprite.h"
#include "mining/shop/IABController.h"

namespace Tallowfen::UI {

// Tells the player what a shop item gave, or that it gave nothing.
class UIIabResult : public Component {
public:
    using IabResultState = IABController::IabResultState;
    using OnUiIabResultClosedHandler = void(const std::string& productId, IabResultState resultState);
    // Raised once the main screen is open again.
    static inline Event<OnUiIabResultClosedHandler> OnUiIabResultClosed;

    Text* titleText = nullptr;
    Text* messageText = nullptr;
    Text* productTitle = nullptr;
    Text* productDescription = nullptr;
    Text* productAmount = nullptr;
    Image* productImage = nullptr;

    void Init(const std::string& productId, IabResultState resultState);
    void SetTitle(std::string title);
    void SetMessage(std::string message);
    void SetProductDetails(std::string productName, std::string description, int amount);
    void SetProductImage(Sprite sprite);
    void ActionClose();

private:
    IabResultState purchaseResultState = IabResultState::Error;
    std::string purchaseProductId;
};

}
