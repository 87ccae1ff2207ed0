/*
 * Chooses the offer list of the source opened last and hands it to the base class, which pages
 * through it. The reference that TakeOffers returns points either into the provider or to
 * ownOffers, so neither may change unnoticed while rows are still being read. For Fyber games the
 * list is also rebuilt when offers load, and a help row is added.
 */
#include "offers/lists/UIUniversalOfferwall.h"

#include "core/Balancing.h"
#include "engine/ui/Text.h"
#include "offers/providers/AdscendAPIController.h"
#include "offers/providers/AnnecyAPIController.h"
#include "offers/providers/FyberAPIController.h"
#include "offers/providers/InstalAPIController.h"
#include "offers/providers/MiyukiAPIController.h"
#include "offers/providers/SoftGamesAPI.h"
#include "offers/providers/SuperRewards.h"
#include "offers/tasks/PreOfferwallController.h"
#include "ui/UIController.h"

namespace Tallowfen::UI {

using namespace Corvask;

void UIUniversalOfferwall::OnEnable() {
    ListenWhileEnabled(FyberAPIController::OnFyberOffersLoaded, &UIUniversalOfferwall::HandleOnFyberOffersLoaded);
    Init();
}

void UIUniversalOfferwall::HandleOnFyberOffersLoaded() {
    // Init starts again at the top, so offers that load for Fyber leave the list of another source
    // alone.
    if (offerwallType == PreOfferwallType::FyberGames) Init();
}

const OfferList& UIUniversalOfferwall::TakeOffers() {
    // Init has cleared the content by now, the help row included. With the handle dropped,
    // OnRowsAdded makes a new one.
    helpEntryOffer = {};
    offerwallType = PreOfferwallController::Instance->LastOpenedPreOffewallType();
    SetTitle();
    const OfferList& source = Source();
    if (!Balancing::Instance->SortOffers) return source;
    // Sorting a copy keeps the provider's own order. If Source already returned ownOffers, this
    // assigns the list to itself and changes nothing.
    ownOffers = source;
    // Equal rewards keep their order: 50a, 80, 50b becomes 80, 50a, 50b.
    std::ranges::stable_sort(ownOffers, std::greater(), &AppOfTheDayData::RewardValue);
    return ownOffers;
}

const OfferList& UIUniversalOfferwall::Source() {
    switch (offerwallType) {
        case PreOfferwallType::SuperRewards: return ownOffers = SuperRewards::OfferRecords();
        case PreOfferwallType::SoftGames: return *SoftGamesAPI::offers;
        case PreOfferwallType::Adscend: return AdscendAPIController::Instance->AllOffers;
        case PreOfferwallType::Miyuki: return MiyukiAPIController::Instance->AllOffers;
        case PreOfferwallType::Instal: return InstalAPIController::Instance->AllOffers;
        case PreOfferwallType::Annecy: return ownOffers = AnnecyAPIController::Instance->ShowableOffers();
        case PreOfferwallType::FyberGames: return FyberAPIController::Instance->GameOffers;
        // Init goes on to read the result even though the screen changes, so an empty list is
        // returned and no row is made.
        default: UIController::Instance->OpenScreen(GameScreen::PreOfferwall); return ownOffers = {};
    }
}

void UIUniversalOfferwall::SetTitle() {
    const std::string term = "PreOfferwall." + NameOf(offerwallType) + ".Title";
    titleText->SetTerm(Localization::Find(term) ? term : "PreOfferwall.Title");
}

void UIUniversalOfferwall::OnRowsAdded() {
    if (offerwallType != PreOfferwallType::FyberGames) return;
    if (!helpEntryOffer) helpEntryOffer = content->Instantiate(OfferHelpButtonPref);
    helpEntryOffer->MoveToFront();
}

void UIUniversalOfferwall::ActionOnBackButtonTapped() {
    UIOfferList::ActionOnBackButtonTapped();
    if (offerwallType == PreOfferwallType::SuperRewards) SuperRewards::OnOfferwallClosed.Raise();
}

}
