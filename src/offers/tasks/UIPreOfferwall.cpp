/*
 * Builds the scrolling list of offers from the configured areas and guides tutorials through it.
 * Each rebuild clears the old rows, adds headings and rows in configured order and then looks for
 * a tutorial that is due. Tutorial events come back to the list, which scrolls to the row
 * concerned, dims the screen around it and holds the scrolling until the tutorial is over. The
 * rows are found through offerEntries, so that list has to match what is in content.
 */
#include "offers/tasks/UIPreOfferwall.h"

#include "core/AppStartController.h"
#include "core/Balancing.h"
#include "core/DebugController.h"
#include "core/Helpers.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/world/Camera.h"
#include "mining/camera/MainCamera.h"
#include "offers/tasks/OfferRowPlanner.h"
#include "offers/tasks/PartnerOffer.h"
#include "offers/tasks/PreOfferwallController.h"
#include "offers/tasks/UIOfferEntry.h"
#include "tutorial/TutorialController.h"
#include "ui/UIController.h"
#include "ui/widgets/UIScrollRectEnsureVisible.h"

namespace Tallowfen::UI {
namespace {

using enum PreOfferwallType;

// Where a task's tutorial wants its row, so that the dialog has room beside it.
float TutorialViewportHeight(PreOfferwallType type) {
    // Heights count from the bottom: 0.75 puts the row high up with room below it, 0.1 puts it
    // near the bottom with room above.
    switch (type) {
        case Ostrevel: return 0.75f;
        case FriendsInvite:
        case VideoWall: return 0.1f;
        case TapResearch: return 0.5f;
        default: return 0.25f;
    }
}

// Fyber wins wherever it stands in the group, and also stands in when nothing but TapResearch is
// there. {TapResearch, Ostrevel} gives Ostrevel, {Ostrevel, Fyber} gives Fyber, and so does an
// empty group. The end is tested first, so first is not read when nothing was found.
PreOfferwallType BestDeal(const std::vector<PreOfferwallType>& bestDeals) {
    const auto first = std::ranges::find_if(bestDeals, [](auto type) { return type != TapResearch; });
    return first == bestDeals.end() || std::ranges::count(bestDeals, Fyber) > 0 ? Fyber : *first;
}

// Takes viewport heights and passes on the sizes of the two dark parts. On a canvas 1000 high, a
// top of 0.7 and a bottom of 0.5 darken 300 above and 500 below; 1 and 0 darken nothing.
void DimOutside(float top, float bottom) {
    const float height = UIController::Instance->GetCanvasHeight();
    UIController::Instance->SetSplitOverlay(true, (1 - top) * height, bottom * height);
}

}

void UIPreOfferwall::OnEnable() {
    ListenWhileEnabled(PreOfferwallController::OnPreOfferwallContentUpdated, &UIPreOfferwall::InitOfferButtons);
    ListenWhileEnabled(PreOfferwallController::OnPreOfferwallNextAppOfTheDayLoadStarted,
                       &UIPreOfferwall::InitOfferButtons);
    ListenWhileEnabled(PreOfferwallController::OnPreOfferwallAllAppOfTheDaysLoadStarted,
                       &UIPreOfferwall::HandleOnAllAppOfTheDaysLoadStarted);
    ListenWhileEnabled(TutorialController::OnDynamicPreOfferwallTutorialStateChanged,
                       &UIPreOfferwall::HandleOnDynamicPreOfferwallTutorialStateChanged);
    ListenWhileEnabled(TutorialController::OnCurrentTutorialStepChanged,
                       &UIPreOfferwall::HandleOnCurrentTutorialStepChanged);
    // A tutorial that ended on another screen could not release the list.
    SetScrolling(true);
    InitOfferButtons();
}

void UIPreOfferwall::OnDisable() {
    // A delayed rebuild must not run on a hidden list; the next OnEnable builds it anyway.
    CancelInvoke(&UIPreOfferwall::InitOfferButtons);
}

void UIPreOfferwall::HandleOnAllAppOfTheDaysLoadStarted() {
    // Starting the wait afresh turns several such events within a second into one rebuild, a
    // second after the last.
    CancelInvoke(&UIPreOfferwall::InitOfferButtons);
    Invoke(&UIPreOfferwall::InitOfferButtons, 1);
}

void UIPreOfferwall::InitOfferButtons() {
    Helpers::ClearSlot(*content);
    // These point to the rows just cleared from content, so the two have to be emptied together.
    offerEntries.clear();
    content->position.y = 0;

    OfferRowPlanner planner;
    std::size_t entries = 0;
    for (const auto& area : Balancing::Instance->GetPreOfferwallOfferAreas()) {
        bool hasHeading = false;
        for (PreOfferwallType type : area.OfferwallTasks) {
            // Tested before each task and not within one, so the rows of a task that has been
            // started are all added. Even a full list goes on to the tutorial check.
            if (entries >= MaxListEntries) return CheckNextDynamicTutorial();
            if (!OfferRowPlanner::PassesOfferFilter(type)) continue;
            // The heading waits for the first task that passes the filter, so a group whose tasks
            // are all filtered out shows none. The exchange returns the old value, which is false
            // just once per area.
            if (!std::exchange(hasHeading, true)) {
                AddHeading(area.Heading);
                ++entries;
            }
            for (const OfferRow& row : planner.RowsFor(type)) {
                AddRow(row);
                ++entries;
            }
        }
    }
    CheckNextDynamicTutorial();
}

void UIPreOfferwall::AddHeading(const std::string& heading) {
    Node& node = content->Instantiate(HeaderPref, "Header_" + Helpers::GetLocalizedString(heading));
    node.GetInChildren<Text>()->SetTerm(heading);
}

void UIPreOfferwall::AddRow(const OfferRow& row) {
    auto* entry = content->Instantiate(OfferButtonPref).Get<UIOfferEntry>();
    // Kept in the order shown, so a search by type finds the topmost row when a task is listed
    // more than once.
    offerEntries.push_back(entry);
    if (const auto& given = row.content)
        entry->Init(row.type, given->title, given->description, given->imageURL, given->clickURL, given->value);
    else
        entry->Init(row.type);
}

void UIPreOfferwall::ActionOnBackButtonTapped() {
    // Merely looking at one of these lists has earned nothing that could be awaited.
    constexpr std::array onlyBrowsed = {None, SuperRewards, Adscend, Miyuki, Annecy};
    auto& tasks = *PreOfferwallController::Instance;
    // The exchange has to stand first: behind the other test it could be skipped, and the flag
    // would carry over to the next visit.
    const bool tookOffer = std::exchange(tasks.HasPlayerClickedOnOfferwallEntry, false) ||
                           std::ranges::count(onlyBrowsed, tasks.LastOpenedPreOffewallType()) == 0;
    UIController::Instance->OpenScreen(tookOffer ? GameScreen::OfferwallVerification : GameScreen::MainScreen);
    AppStartController::Instance->CheckReward(false);
}

// Null is an ordinary result: the task may be filtered out, not configured or past the list's
// limit. The callers here all test for it.
UIOfferEntry* UIPreOfferwall::GetUiOfferEntryByType(PreOfferwallType type) const {
    const auto found = std::ranges::find(offerEntries, type, &UIOfferEntry::OfferwallType);
    return found == offerEntries.end() ? nullptr : *found;
}

// Areas that share a heading are joined in configured order. The offer filter is not applied, so a
// task returned here may have no row.
std::vector<PreOfferwallType> UIPreOfferwall::GetPreOfferwallTaskListForGroupHeader(const std::string& heading) {
    std::vector<PreOfferwallType> tasks;
    for (const auto& area : Balancing::Instance->GetPreOfferwallOfferAreas())
        if (area.Heading == heading) std::ranges::copy(area.OfferwallTasks, std::back_inserter(tasks));
    return tasks;
}

void UIPreOfferwall::ScrollOfferToViewportPoint(PreOfferwallType type, Vec2 point) {
    if (auto* entry = GetUiOfferEntryByType(type)) return ScrollOffersToEntry(entry->GetNode(), point.y);
    DebugController::LogWarning(fmt::format("Unable to scroll to OfferType '{}', no entry found!", NameOf(type)));
}

void UIPreOfferwall::ScrollOffersToEntry(Node& entry, float height) {
    scrollRectControl->ScrollChildToViewportPoint(entry, height);

    // The height is one of the reference screen, which may lie below the edge of a lower one.
    Canvas::ForceUpdate();
    // Positive when the row's bottom edge is below that of the view: with edges at 70 and 100 the
    // content moves up by 30. A row in full view gives a negative value, which counts as 0. The
    // outer limit keeps the list from going above its start.
    const float cutOff = Canvas::Instance->Bounds(ScrollRect().GetNode()).min.y - Canvas::Instance->Bounds(entry).min.y;
    content->position.y = std::max(content->position.y + std::max(cutOff, 0.0f), 0.0f);
}

void UIPreOfferwall::SetScrolling(bool enabled) {
    ScrollRect().SetEnabled(enabled);
}

ScrollView& UIPreOfferwall::ScrollRect() {
    if (!scrollRect) scrollRect = scrollRectControl->GetNode().Get<ScrollView>();
    return *scrollRect;
}

std::pair<float, float> UIPreOfferwall::GetOfferwallEntryTopBottomViewportPoints(const Node& entry) {
    // The layout has to be brought up to date first, or the corners would be those from before the
    // last scroll or rebuild.
    Canvas::ForceUpdate();
    const Rect rect = entry.LocalRect();
    const auto heightOf = [&](float y) {
        return MainCamera::GetMainCamera()->WorldToViewportPoint(entry.TransformPoint({rect.min.x, y, 0})).y;
    };
    return {heightOf(rect.max.y), heightOf(rect.min.y)};
}

void UIPreOfferwall::MaskOfferwallEntry(const Node& entry, bool withTop, bool withBottom, float topOffset,
                                        float bottomOffset) {
    const auto [top, bottom] = GetOfferwallEntryTopBottomViewportPoints(entry);
    // A side left out gets the screen's edge, which dims nothing there. Offsets count upwards, so
    // a positive one enlarges the gap at the top but narrows it at the bottom.
    DimOutside(withTop ? top + topOffset : 1, withBottom ? bottom + bottomOffset : 0);
}

void UIPreOfferwall::HandleOnCurrentTutorialStepChanged() {
    auto& tutorial = *TutorialController::Instance;
    if (tutorial.CurrentTutorialStep() != TutorialController::TutorialStepBestOffersIntro) return;

    const auto bestDeals = GetPreOfferwallTaskListForGroupHeader("PreOfferwall.Header.BestDeals");
    const UIOfferEntry* target = GetUiOfferEntryByType(BestDeal(bestDeals));
    // With no row to point at, the step is completed here, so that the tutorial does not wait on
    // it.
    if (!target) {
        tutorial.ReportDynamicTutorialEnded(None);
        tutorial.CompleteStep(TutorialController::TutorialStepBestOffersIntro);
        return;
    }
    // The gap is to reach down to the group's last task; if that has no row, it ends with the
    // target itself.
    const UIOfferEntry* last = bestDeals.empty() ? nullptr : GetUiOfferEntryByType(bestDeals.back());
    // Scrolling comes before measuring, since the overlay is placed by where the rows are on
    // screen.
    ScrollOfferToViewportPoint(target->OfferwallType(), {0, 0.6f});
    DimOutside(GetOfferwallEntryTopBottomViewportPoints(target->GetNode()).first,
               GetOfferwallEntryTopBottomViewportPoints((last ? last : target)->GetNode()).second);
    // The overlay does not move with the list, so scrolling would carry the rows out of the gap.
    SetScrolling(false);
}

void UIPreOfferwall::CheckNextDynamicTutorial() {
    if (TutorialController::Instance->CurrentTutorialStep() > TutorialController::TutorialStepOffersOnlyOnce)
        StartRoutine(ShowNextDynamicTutorial());
}

Routine UIPreOfferwall::ShowNextDynamicTutorial() {
    // Lets the frame in which the list was built come to its end before a tutorial looks for its
    // row.
    co_await EndOfFrame();
    // The order is the priority. One tutorial is started at a time; when it ends, its event leads
    // back here for the next.
    for (PreOfferwallType type : {TapResearch, Ostrevel, VideoWall, FriendsInvite}) {
        if (!CanShowDynamicTutorial(type)) continue;
        TutorialController::Instance->ShowDynamicTutorial(type);
        break;
    }
}

// A tutorial needs a row to point at and must not have been seen. Ostrevel's must also be listed
// as a partner offer.
bool UIPreOfferwall::CanShowDynamicTutorial(PreOfferwallType type) const {
    if (!GetUiOfferEntryByType(type)) return false;
    const auto& tutorial = *TutorialController::Instance;
    switch (type) {
        case TapResearch: return !tutorial.HasSeenTapResearchTutorial();
        case Ostrevel: return !tutorial.HasSeenOstrevelTutorial() && PartnerOffer::Of(type)->isListed;
        case VideoWall: return !tutorial.HasSeenVideoShowTutorial();
        case FriendsInvite: return !tutorial.HasSeenFriendsInviteTutorial();
        default: return false;
    }
}

void UIPreOfferwall::HandleOnDynamicPreOfferwallTutorialStateChanged(PreOfferwallType type, bool started) {
    SetScrolling(!started);
    if (!started) return CheckNextDynamicTutorial();

    const UIOfferEntry* entry = GetUiOfferEntryByType(type);
    if (!entry) {
        DebugController::LogWarning(fmt::format("Unable to scroll to offer '{}', no such item found!", NameOf(type)));
        return;
    }
    ScrollOfferToViewportPoint(type, {0, TutorialViewportHeight(type)});
    MaskOfferwallEntry(entry->GetNode(), true, true, 0, 0);
}

}
