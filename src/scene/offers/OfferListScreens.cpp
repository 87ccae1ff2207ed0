/*
 * Builds the full-page offer lists: the universal one and one for each of six providers. They all
 * go through BuildList, which adds the screen component, the back button and the scroll list. It
 * then hands the component the list's content node and a function that builds a row. No row exists
 * after the build; the stored function turns an empty node into one when it is called.
 */
#include "offers/lists/UIAppOfferEntry.h"
#include "offers/lists/UIUniversalOfferwall.h"
#include "offers/providers/ProviderOfferwalls.h"
#include "scene/kit/Kit.h"
#include "scene/offers/OfferCard.h"
#include "scene/offers/OfferScreens.h"

namespace scene {
namespace {

using namespace Tallowfen::UI;

constexpr float RowHeight = 118, PictureSize = 80;

void BuildOfferRow(Node& root) {
    auto& entry = root.Sized(0, RowHeight).Add<UIAppOfferEntry>();
    // The card is a local, but its members are references to parts of the row, so the pointers
    // taken from them below outlive it.
    const OfferCard card(root, PictureSize, 76);
    kit::Tappable(root, BIND(entry, UIAppOfferEntry::ActionStartOffer)).pressedScale = 0.98f;
    entry.title = &card.title;
    entry.description = &card.description;
    entry.rewardValue = &card.reward;

    entry.image = &card.picture;
    // Has the size and position of the first picture, so either can stand in for the other without
    // moving anything in the row.
    entry.gifImage = &kit::Picture(root, "", PictureSize, PictureSize);
    entry.gifImage->GetNode().Anchored(Anchor::Left).At(card.picture.GetNode().position);
    entry.image->sprite = entry.gifImage->sprite = entry.defaultAppIcon = Sprite::Load("Sprites/Image_PlaceHolder");
}

void BuildHelpRow(Node& root) {
    auto& entry = root.Sized(0, RowHeight).Add<UIAppOfferEntry>();
    // The coin is hidden below, so the reward width is only 8 and the texts may run to 20 from the
    // right edge (8 + 12) instead of 88.
    const OfferCard card(root, PictureSize, 8);
    kit::Tappable(root, BIND(entry, UIAppOfferEntry::ActionOpenSupport)).pressedScale = 0.98f;
    card.face.sprite = Sprite::Load("panel/card_gold");
    card.picture.sprite = Sprite::Load("icon/support");
    card.title.SetTerm("Offerwall.Help.Title");
    card.description.SetTerm("Offerwall.Help.Description");
    card.coin.SetActive(false);
}

// `name` is the class that scripts see on the back button.
template <class Screen>
Screen& BuildList(kit::Page& page, const std::string& name) {
    auto& screen = page.root.Add<Screen>();
    page.AddBack({name + ".ActionOnBackButtonTapped", screen.Guarded(&Screen::ActionOnBackButtonTapped)});
    const auto list = kit::ScrollList(page.body, 6);
    screen.Listen(list.view.OnValueChanged, &Screen::OnScollValueChanged);
    screen.content = &list.content;
    screen.OfferButtonPref = BuildOfferRow;
    return screen;
}

template <class Screen>
void BuildProviderList(Node& canvas, const std::string& provider) {
    kit::Page page(canvas, {.title = "PreOfferwall." + provider + ".Title"});
    // Has to be set before BuildList, which reads it as the script class: "Adscend" gives
    // "UIAdscendOfferwall.ActionOnBackButtonTapped".
    page.root.name = "UI" + provider + "Offerwall";
    BuildList<Screen>(page, page.root.name);
    page.root.SetActive(false);
}

}

Node& BuildUniversalOfferwall(Node& canvas) {
    kit::Page page(canvas, {});
    auto& screen = BuildList<UIUniversalOfferwall>(page, "UIUniversalOfferwall");
    screen.titleText = &page.title;
    screen.OfferHelpButtonPref = BuildHelpRow;
    return page.root;
}

void BuildProviderOfferwalls(Node& canvas) {
    BuildProviderList<UIAdscendOfferwall>(canvas, "Adscend");
    BuildProviderList<UIAnnecyOfferwall>(canvas, "Annecy");
    BuildProviderList<UIInstalOfferwall>(canvas, "Instal");
    BuildProviderList<UIMiyukiOfferwall>(canvas, "Miyuki");
    BuildProviderList<UISoftGamesOfferwall>(canvas, "SoftGames");
    BuildProviderList<UISuperRewardsOfferwall>(canvas, "SuperRewards");
}

}
