#pragma once

#include "engine/Engine.h"
#include "offers/providers/AppOfTheDayData.h"

namespace Tallowfen::UI {

// A screen that lists offers. It makes eleven rows when it is shown and five more whenever the player reaches the
// bottom, one page a second at most, and drops them all when it is hidden.
class UIOfferList : public Component {
public:
    static constexpr std::size_t MinVisibleItems = 10, LoadMoreItems = 5;

    Node* content = nullptr;
    Template OfferButtonPref;

    // The vertical position is 0 at the bottom.
    void OnScollValueChanged(Vec2 position);
    void ShowMore();
    virtual void ActionOnBackButtonTapped();

protected:
    // The list to show. Each page is read from it anew, so it must last as long as the screen.
    virtual const Corvask::OfferList& TakeOffers() = 0;
    virtual void OnRowsAdded() {}

    void OnEnable() override { Init(); }
    void OnDisable() override { Clear(); }
    void Init();

private:
    void Clear();
    void Refresh();
    void Unlock() { scrollRefeshLock = false; }

    const Corvask::OfferList* offers = nullptr;
    // The position of the last row that may be made, and the number of rows there are.
    std::size_t maxVisibleItems = MinVisibleItems, index = 0;
    bool hasMore = false;
    bool scrollRefeshLock = false;
};

}
