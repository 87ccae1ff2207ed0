/*
 * Makes rows in pages from a borrowed list: Init empties the content and fetches the list, Refresh
 * appends rows from index onwards, and ShowMore raises the bound.
 */
#include "offers/lists/UIOfferList.h"

#include "core/Helpers.h"
#include "offers/lists/UIAppOfferEntry.h"
#include "ui/UIController.h"

namespace Tallowfen::UI {

void UIOfferList::Init() {
    Clear();
    content->position.y = 0;
    maxVisibleItems = MinVisibleItems;
    offers = &TakeOffers();
    Refresh();
}

void UIOfferList::Clear() {
    index = 0;
    Helpers::ClearSlot(*content);
}

void UIOfferList::Refresh() {
    scrollRefeshLock = true;
    // Drops an unlock still pending from an earlier page, which would end this page's pause too
    // soon.
    CancelInvoke(&UIOfferList::Unlock);
    // The bound is inclusive: 10 gives rows 0 to 10, then 15 adds 11 to 15.
    for (; index < offers->size() && index <= maxVisibleItems; ++index)
        content->Instantiate(OfferButtonPref).Get<UIAppOfferEntry>()->Init((*offers)[index], index);
    if (index < offers->size()) hasMore = true;
    OnRowsAdded();
    if (IsEnabled()) Invoke(&UIOfferList::Unlock, 1);
}

void UIOfferList::OnScollValueChanged(Vec2 position) {
    if (!scrollRefeshLock && position.y <= 0.05f && hasMore) ShowMore();
}

void UIOfferList::ShowMore() {
    if (!offers) return;
    maxVisibleItems += LoadMoreItems;
    Refresh();
}

void UIOfferList::ActionOnBackButtonTapped() {
    UIController::Instance->OpenScreen(GameScreen::PreOfferwall);
}

}
