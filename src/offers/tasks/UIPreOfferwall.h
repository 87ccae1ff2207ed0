#pragma once

#include "engine/Engine.h"
#include "offers/PreOfferwallType.h"

namespace Tallowfen::UI {

class UIOfferEntry;
class UIScrollRectEnsureVisible;
struct OfferRow;

// The list of everything that earns coins, in its configured groups. It is built anew whenever it is shown or its
// content changes, and leads the tutorial to its rows.
class UIPreOfferwall : public Component {
public:
    // Every source and task listed once makes a few dozen entries. The configuration may name a task any number of
    // times, and each time is a row of its own, so the list ends here, headings counted.
    static constexpr std::size_t MaxListEntries = 200;

    Node* content = nullptr;
    Template OfferButtonPref, HeaderPref;
    UIScrollRectEnsureVisible* scrollRectControl = nullptr;

    void InitOfferButtons();
    void ActionOnBackButtonTapped();

    // The first row of that type, or null.
    UIOfferEntry* GetUiOfferEntryByType(PreOfferwallType type) const;
    static std::vector<PreOfferwallType> GetPreOfferwallTaskListForGroupHeader(const std::string& heading);

    // Viewport heights run from 0 at the bottom to 1 at the top.
    void ScrollOfferToViewportPoint(PreOfferwallType type, Vec2 point);
    void ScrollOffersToEntry(Node& entry, float height);
    void SetScrolling(bool enabled);
    // Dims what lies above and below the row.
    static void MaskOfferwallEntry(const Node& entry, bool withTop, bool withBottom, float topOffset,
                                   float bottomOffset);
    static std::pair<float, float> GetOfferwallEntryTopBottomViewportPoints(const Node& entry);
    void CheckNextDynamicTutorial();

private:
    void OnEnable() override;
    void OnDisable() override;

    ScrollView& ScrollRect();
    void AddHeading(const std::string& heading);
    void AddRow(const OfferRow& row);

    void HandleOnAllAppOfTheDaysLoadStarted();
    void HandleOnCurrentTutorialStepChanged();
    void HandleOnDynamicPreOfferwallTutorialStateChanged(PreOfferwallType type, bool started);
    Routine ShowNextDynamicTutorial();
    bool CanShowDynamicTutorial(PreOfferwallType type) const;

    std::vector<UIOfferEntry*> offerEntries;
    ScrollView* scrollRect = nullptr;
};

}
