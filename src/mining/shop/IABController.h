#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "mining/shop/Product.h"

namespace Tallowfen {

// The pickaxe shop: its catalogue, what each item grants, and the sale window. No store takes a payment.
class IABController : public Singleton<IABController> {
public:
    NESTED_ENUM(IabResultState, Validated = 0, Error = 2);

    static constexpr int PickaxeSteelPurchaseAdded = 100;
    static constexpr int PickaxeTitanPurchaseAdded = 500;
    static constexpr int PickaxeDiamondPurchaseAdded = 1;

    using OnPurchaseCompletedHandler = void(const std::string& productId);
    // Raised only when something was granted, after the result panel has opened.
    static inline Event<OnPurchaseCompletedHandler> OnPurchaseCompleted;

    std::vector<Product> GetProducts() const;
    std::optional<Product> GetProduct(const std::string& id) const;
    void ApplyItem(std::string productId);
    bool IsOwningNonConsumable(const std::string& productId) const;

    bool IsSaleAvailable() const;
    TimeSpan GetTimeLeftInSale() const;

    bool IsPayingUser() const { return isPayingUser; }
    void SetIsPayingUser(bool value) { isPayingUser = value; }

    Json SaveValues() const;
    // Without an argument, the stored record is read.
    void LoadValues(const Json& jsonData = {});

private:
    bool isPayingUser = false;
};

}
