/*
 * Shows one shared dialog box for the best offers step, the gamble mine, the task tutorials, the
 * closing message and the hints on single screens. Events from the tutorial and the screen changes
 * pick a DynamicOverlayStyle and the texts, and every path ends in the last InitDialog, which
 * fills the box. A new showing therefore replaces whatever the box held before. The main button's
 * action closes the box, reports to TutorialController and may move the step on, which can open
 * the box again within the same call.
 */
#include "tutorial/UITutorialDynamicOverlayDialog.h"

#include "core/Helpers.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "offers/tasks/PreOfferwallController.h"
#include "rewards/payout/PayoutController.h"
#include "rewards/season/SeasonChallengeController.h"
#include "tutorial/TutorialController.h"
#include "tutorial/UITutorialArrow.h"
#include "tutorial/UITutorialToolTippDialog.h"
#include "ui/UIController.h"

namespace Tallowfen::UI {
namespace {

using Self = UITutorialDynamicOverlayDialog;
using Tutorial = TutorialController;
using ButtonType = DynamicOverlayStyle::ButtonType;

}

void UITutorialDynamicOverlayDialog::OnCreate() {
    tutorialDynamicOverlayObjects->SetActive(false);
    wholeScreenTapButton->GetNode().SetActive(false);
}

void UITutorialDynamicOverlayDialog::OnEnable() {
    ListenWhileEnabled(Tutorial::OnCurrentTutorialStepChanged, &Self::HandleOnCurrentTutorialStepChanged);
    ListenWhileEnabled(Tutorial::OnGameMineTutorialStateChanged, &Self::HandleOnGameMineTutorialStateChanged);
    ListenWhileEnabled(Tutorial::OnWholeTutorialCompleted, &Self::HandleOnWholeTutorialCompleted);
    ListenWhileEnabled(Tutorial::OnDynamicPreOfferwallTutorialStateChanged,
                       &Self::HandleOnDynamicPreOfferwallTutorialStateChanged);
    ListenWhileEnabled(UITutorialToolTippDialog::OnTutorialToolTippClosed, &Self::HandleOnTutorialToolTippClosed);
    ListenWhileEnabled(PreOfferwallController::OnPreOfferwallTaskStarted, &Self::HandleOnPreOfferwallTaskStarted);
    ListenWhileEnabled(UIController::OnGameScreenChanged, &Self::HandleOnGameScreenChanged);
    ListenWhileEnabled(UIController::OnPostGameScreenChanged, &Self::HandleOnPostGameScreenChanged);
}

bool UITutorialDynamicOverlayDialog::IsOverlayActive() const {
    return tutorialDynamicOverlayObjects->IsActive();
}

void UITutorialDynamicOverlayDialog::HandleOnCurrentTutorialStepChanged(int step) {
    // The gamble explanation uses the same box and may have been opened just before this event, so
    // it must not be hidden here.
    if (Tutorial::Instance->IsGameMineTutorialStateActive()) return;
    tutorialDynamicOverlayObjects->SetActive(false);
    // Any step change closes the box, and of all the steps only 13 opens it again.
    if (step != Tutorial::TutorialStepBestOffersIntro) return;
    tutorialDynamicOverlayObjects->SetActive(true);
    InitDialog(step, DynamicOverlayStyle::BestOffers(), DialogType::Tutorial);
}

void UITutorialDynamicOverlayDialog::HandleOnGameMineTutorialStateChanged(bool isActive) {
    // Remembered even when nothing can be shown yet, so that HandleOnGameScreenChanged can show
    // the explanation once the map appears.
    isGambleExplanationDue = isActive;
    // The explanation is about the map; over another screen it would block that screen, so it waits for the map.
    if (!isActive)
        tutorialDynamicOverlayObjects->SetActive(false);
    else if (UIController::Instance->CurrentGameScreen() == GameScreen::MainScreen)
        ShowGambleExplanation();
}

void UITutorialDynamicOverlayDialog::ShowGambleExplanation() {
    UIController::Instance->ShowDarkBackground(true);
    ShowTopic("TutorialGameMine", DynamicOverlayStyle::GambleMine());
}

void UITutorialDynamicOverlayDialog::HandleOnWholeTutorialCompleted() {
    // The background stays dark until ActionOnDialogButtonTapped lifts it.
    UIController::Instance->ShowDarkBackground(true);
    ShowTopic("TutorialDone", DynamicOverlayStyle::TutorialCompleted());
    Corvask::SeasonChallengeController::CheckUpdateLottery(false);
}

void UITutorialDynamicOverlayDialog::HandleOnDynamicPreOfferwallTutorialStateChanged(PreOfferwallType offerwallType,
                                                                                     bool started) {
    // None arrives when an end is reported while no task tutorial runs; the box may then belong to
    // another topic, so it is left alone.
    if (offerwallType == PreOfferwallType::None) return;
    tutorialDynamicOverlayObjects->SetActive(started);
    if (started)
        StartRoutine(InitDialog(0, offerwallType, DynamicOverlayStyle::Task(offerwallType), DialogType::Tutorial));
}

void UITutorialDynamicOverlayDialog::HandleOnPreOfferwallTaskStarted() {
    // Starting an offer at this step does the same as pressing the button: the box closes and the
    // step goes from 13 to 14.
    if (Tutorial::Instance->CurrentTutorialStep() == Tutorial::TutorialStepBestOffersIntro)
        ActionOnDialogButtonTapped();
}

void UITutorialDynamicOverlayDialog::HandleOnTutorialToolTippClosed() {
    // Moves from 2 to 3 only. A tooltip closed at any other step changes nothing.
    Tutorial::Instance->CompleteStep(Tutorial::TutorialStepWorkerIntro);
}

// Over the list of offers the task tutorials replace the explanation at once, and over the map it gives way to a
// reward.
void UITutorialDynamicOverlayDialog::HandleOnGameScreenChanged(GameScreen gameScreen) {
    if (!isGambleExplanationDue) return;
    if (gameScreen == GameScreen::MainScreen)
        ShowGambleExplanation();
    else if (UIController::Instance->PreviousGameScreen() == GameScreen::MainScreen)
        tutorialDynamicOverlayObjects->SetActive(false);
}

void UITutorialDynamicOverlayDialog::HandleOnPostGameScreenChanged(GameScreen gameScreen) {
    // This includes the gamble mine part, so no hint can take over the box while its explanation
    // is still needed.
    if (Tutorial::Instance->IsInTutorial()) return;

    if (gameScreen == GameScreen::PayOut) ShowPayoutHint();
    if (gameScreen == GameScreen::FriendsInvite) StartRoutine(ShowFiendInviteDescription());
    if (gameScreen == GameScreen::Shop) StartRoutine(ShowShopTutorial());
}

void UITutorialDynamicOverlayDialog::ShowPayoutHint() {
    const PayoutController& payouts = *PayoutController::Instance;
    // Without payouts for the region there is no minimum amount to put into the text.
    if (payouts.GetRegionPayout().PayoutDatas.empty()) return;

    const bool hasEnough = payouts.HasEnoughGoldForPayout();
    const std::string prefix = hasEnough ? "Overlay.Payout.EnoughGold." : "Overlay.Payout.NotEnoughGold.";
    // Joins the prefix and the part, so "Title" reads "Overlay.Payout.EnoughGold.Title" when there
    // is enough gold. The text for the second button is looked up only for the case whose style
    // shows that button.
    const auto text = [&](const char* part) { return Localization::Get(prefix + part); };
    UIController::Instance->SetSplitOverlay(true);
    tutorialDynamicOverlayObjects->SetActive(true);
    InitDialog(text("Title"), Replace(text("Desc"), "[amount]", std::to_string(payouts.GetMinimumGoldForPayout())),
               text("Button"), hasEnough ? "" : text("Button.GoTo"), DynamicOverlayStyle::PayoutHint(hasEnough),
               hasEnough ? DialogType::PayoutEnoughGold : DialogType::PayoutNotEnoughGold);
}

Routine UITutorialDynamicOverlayDialog::ShowFiendInviteDescription() {
    if (Tutorial::Instance->HasSeenFriendsInviteIntroduction()) co_return;
    co_await EndOfFrame();
    ShowTopic("FriendsInvite.Info", DynamicOverlayStyle::FriendsInviteIntroduction());
    // The share buttons keep their distance from the bottom on every screen.
    const float undimmed = (1 - 0.71f) * Canvas::ReferenceResolution.y;
    // Leaves 29% of the reference height undimmed, whatever the canvas height. With a reference
    // height of 1000 and a canvas of 1200, that is 290 units, and 910 is passed on.
    UIController::Instance->SetSplitOverlay(true, UIController::Instance->GetCanvasHeight() - undimmed, 0);
    // Set only once the box is up, so a routine stopped during the wait leaves the introduction
    // unseen and it can come again.
    Tutorial::Instance->SetHasSeenFriendsInviteIntroduction(true);
}

Routine UITutorialDynamicOverlayDialog::ShowShopTutorial() {
    if (Tutorial::Instance->HasSeenShopIntroduction()) co_return;
    // The wait puts the box and the overlay after the rest of this frame's work on the newly
    // opened screen.
    co_await EndOfFrame();
    ShowTopic("ShopIntro", DynamicOverlayStyle::ShopIntroduction());
    UIController::Instance->SetSplitOverlay(true);
    Tutorial::Instance->SetHasSeenShopIntroduction(true);
}

void UITutorialDynamicOverlayDialog::ShowTopic(const std::string& topic, const DynamicOverlayStyle& style) {
    tutorialDynamicOverlayObjects->SetActive(true);
    InitTopic(topic, style, DialogType::Tutorial);
}

void UITutorialDynamicOverlayDialog::InitTopic(const std::string& topic, const DynamicOverlayStyle& style,
                                               DialogType typeOfDialog) {
    // The topic is the last part of all three keys, so "ShopIntro" reads
    // "Overlay.Title.ShopIntro", "Overlay.Desc.ShopIntro" and "Overlay.Button.ShopIntro". The
    // second button gets an empty text, so styles with TwoButtons have to call the full InitDialog
    // themselves.
    InitDialog(Helpers::GetLocalizedString("Overlay.Title." + topic, true),
               Helpers::GetLocalizedString("Overlay.Desc." + topic, true), Localization::Get("Overlay.Button." + topic),
               "", style, typeOfDialog);
}

void UITutorialDynamicOverlayDialog::InitDialog(int currentTutorialStep, const DynamicOverlayStyle& style,
                                                DialogType typeOfDialog) {
    // The step number serves as the topic, so step 13 reads "Overlay.Title.13".
    InitTopic(std::to_string(currentTutorialStep), style, typeOfDialog);
}

// The style is taken by value because the routine goes on after the caller has returned. A
// reference to the temporary from DynamicOverlayStyle::Task would no longer be valid after the
// wait.
Routine UITutorialDynamicOverlayDialog::InitDialog(float delay, PreOfferwallType offerwallType,
                                                   DynamicOverlayStyle style, DialogType typeOfDialog) {
    co_await Wait(delay);
    InitTopic(NameOf(offerwallType), style, typeOfDialog);
}

void UITutorialDynamicOverlayDialog::InitDialog(std::string titleLocalized, std::string descriptionLocalized,
                                                std::string buttonLocalized, std::string goToButtonLocalized,
                                                const DynamicOverlayStyle& style, DialogType typeOfDialog) {
    // Kept until the box closes, when it tells listeners which kind of dialog that was.
    dialogType = typeOfDialog;
    tutorialDynamicOverlayObjects->position.y = style.ContentOffsetY;
    content->sizeDelta.y = style.ContentHeight;
    titleText->SetText(std::move(titleLocalized));
    descriptionText->SetText(std::move(descriptionLocalized));

    // The normal button shows for both OneButton and TwoButtons, and the underlined one takes its
    // place for Underline.
    normalButton->SetActive(style.ButtonStyle != ButtonType::Underline);
    underlineButton->SetActive(style.ButtonStyle == ButtonType::Underline);
    goToButton->SetActive(style.ButtonStyle == ButtonType::TwoButtons);
    // Both buttons get the text, since only one of them is visible. The first call must copy it,
    // as the second moves it away.
    normalButtonText->SetText(buttonLocalized);
    underlineButtonText->SetText(std::move(buttonLocalized));
    if (goToButton->IsActive()) {
        goToButtonText->SetText(std::move(goToButtonLocalized));
        goToTarget = style.GoToButtonTarget;
    }
    // The style's flag alone isn't enough: with two buttons, a tap anywhere would make the choice
    // for the player.
    wholeScreenTapButton->GetNode().SetActive(style.WholeScreenTap && style.ButtonStyle == ButtonType::OneButton);

    // The image is optional, and without it the style's foreman fields have no effect.
    if (minerForemanImage) PlaceForeman(style);
    PlaceArrow(style);
}

void UITutorialDynamicOverlayDialog::PlaceForeman(const DynamicOverlayStyle& style) {
    Node& foreman = minerForemanImage->GetNode();
    foreman.SetActive(style.ForemanVisible);
    // Only x and y of the position are used. This runs for a hidden foreman too, so no mirroring
    // is left over from an earlier showing.
    foreman.At(style.ForemanPosition.x, style.ForemanPosition.y).scale = style.ForemanScale;
    if (style.FormanInFront)
        foreman.MoveToFront();
    else
        foreman.MoveToBack();
}

void UITutorialDynamicOverlayDialog::PlaceArrow(const DynamicOverlayStyle& style) {
    // The size goes on the holder because StartTween sets the arrow's own scale back to 1 and then
    // animates it.
    tutorialArrow->At(style.ArrowPosition.x, style.ArrowPosition.y).scale = style.ArrowScale;
    // The angle goes on the arrow inside, so the holder keeps its direction and the bob follows
    // the holder's axes, not the turned arrow.
    tutorialArrow->GetInChildren<UITutorialArrow>()->GetNode().rotation.z = style.ArrowAngle;
    UITutorialArrow::ShowIn(*tutorialArrow, style.ArrowVisible);
}

void UITutorialDynamicOverlayDialog::ActionOnDialogButtonTapped() {
    // With no screen open the tapped box was over the map, so the explanation counts as read. Over
    // another screen the tap was for a different box, and the explanation stays due.
    if (!UIController::Instance->IsAnyUiScreenOpen()) isGambleExplanationDue = false;
    // Everything is closed before the step moves on. Reaching 14 can open the gamble explanation
    // inside SetCurrentTutorialStep, and hiding the box after that would take it away again.
    tutorialDynamicOverlayObjects->SetActive(false);
    wholeScreenTapButton->GetNode().SetActive(false);
    UIController::Instance->SetSplitOverlay(false);
    UIController::Instance->ShowDarkBackground(false);

    Tutorial& tutorial = *Tutorial::Instance;
    // The skip is reported before ReportDynamicTutorialEnded, which reports the same tutorial as
    // proceeded and then forgets which one was running.
    if (tutorial.CurrentTutorialStep() == Tutorial::TutorialStepBestOffersIntro)
        tutorial.ReportTutorialOfferwallUserActionOnce("BestOffers", true);
    else if (Tutorial::HasDynamicTutorial(tutorial.CurrentDynamicTutorial()))
        tutorial.ReportTutorialOfferwallUserActionOnce(NameOf(tutorial.CurrentDynamicTutorial()), true);
    tutorial.ReportDynamicTutorialEnded(PreOfferwallType::None);

    // During the gamble mine part IsInTutorial is true although the step is already 14, so without
    // the second check a tap would ask for step 15.
    if (tutorial.IsInTutorial() && !tutorial.IsGameMineTutorialStateActive())
        tutorial.SetCurrentTutorialStep(tutorial.CurrentTutorialStep() + 1);
    OnDynamicOverlayDialogClosed.Raise(dialogType);
}

void UITutorialDynamicOverlayDialog::ActionGoToButtonTapped() {
    tutorialDynamicOverlayObjects->SetActive(false);
    // Only TwoButtons shows this button, so goToTarget comes from the same InitDialog call that
    // filled the box. The step stays as it is, and OnDynamicOverlayDialogClosed isn't raised here.
    UIController::Instance->OpenScreen(goToTarget);
}

}
