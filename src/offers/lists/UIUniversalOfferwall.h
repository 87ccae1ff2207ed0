#pragma once

#include "offers/lists/UIOfferList.h"

namespace Tallowfen::UI {

// Lists the offers of the source that was opened last, the richest first. For a source that has no list of its own it
// sends the player on to the pre-offerwall.
class UIUniversalOfferwall : public UIOfferList {
public:
    Template OfferHelpButtonPref;
    Text* titleText = nullptr;

    void ActionOnBackButtonTapped() override;

private:
    void OnEnable() override;
    const Corvask::OfferList& TakeOffers() override;
    void OnRowsAdded() override;

    void HandleOnFyberOffersLoaded();
    const Corvask::OfferList& Source();
    void SetTitle();

    PreOfferwallType offerwallType = PreOfferwallType::None;
    // For a list that is converted, filtered or sorted, and so is not the provider's own.
    Corvask::OfferList ownOffers;
    Handle<Node> helpEntryOffer;
};

}
