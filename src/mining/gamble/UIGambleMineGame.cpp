/*
 * Swings an arrow across a bar and judges each press by whether the arrow lies inside a hit box
 * that narrows as hits add up. ActionHit only reports the outcome through OnHitInBounds; the hit
 * and finish events of GambleMineGame come back to narrow the box, set the arrow's pace or stop
 * it. Presses are judged by targetDistanceToBorder, not by the drawn box.
 */
#include "mining/gamble/UIGambleMineGame.h"

#include "core/Balancing.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "mining/gamble/GambleMineGame.h"
#include "ui/UIController.h"

using namespace Tallowfen;

namespace {

constexpr int BarEnd = 270, FirstInset = 80, LastInset = 255;
constexpr float SwingEnd = 250, SwingSeconds = 3;
constexpr int GuidedHits = 3;

}

void UIGambleMineGame::OnEnable() {
    ListenWhileEnabled(GambleMineGame::OnGameFinished, &UIGambleMineGame::HandleOnGameFinished);
    ListenWhileEnabled(GambleMineGame::OnHitMine, &UIGambleMineGame::HandleOnHitMine);
    quitButton->interactable = true;
    correctArrow->color.a = 0;
    wrongArrow->color.a = 0;
    // A return from the quit question finds the flag clear and the tween alive, so the swing, the
    // box and the pointers carry on. A first opening or a finished game starts afresh.
    if (std::exchange(resetNextStart, false) || !arrowTween.IsActive()) StartIndicatorAnimation();
}

void UIGambleMineGame::Update() {
    if (showTutorial) ShowPointers();
}

void UIGambleMineGame::StartIndicatorAnimation() {
    showTutorial = true;
    targetDistanceToBorder = FirstInset;
    SetHitBoxInset(FirstInset);

    Node& swinging = arrow->GetNode();
    Tween::KillAll(swinging);
    swinging.SetLocalPosition({-SwingEnd, -5, 0});
    arrowTween =
        Tween::LocalMoveX(swinging, SwingEnd, SwingSeconds).Ease(Ease::InOutSine).Loops(Tween::Forever, LoopType::Yoyo);
    ShowPointers();
}

void UIGambleMineGame::SetHitBoxInset(float inset) {
    correctHitBox->SetOffsets({inset, 40}, {-inset, -16});
}

void UIGambleMineGame::ShowPointers() {
    tutorialPointerDown->GetNode().SetActive(showTutorial && IsArrowInBounds());
    tutorialPointerUp->GetNode().SetActive(showTutorial && !IsArrowInBounds());
}

bool UIGambleMineGame::IsArrowInBounds() const {
    // With the first inset of 80 the arrow is inside while |x| < 270 - 80 = 190. At the last inset
    // of 255 only |x| < 15 is left.
    return std::abs(arrow->GetNode().LocalPosition().x) < static_cast<float>(BarEnd - targetDistanceToBorder);
}

void UIGambleMineGame::ActionHit() {
    const bool isInBounds = IsArrowInBounds();
    if (!isInBounds) Tween::KillAll(arrow->GetNode());
    Highlight(isInBounds ? *correctArrow : *wrongArrow);
    OnHitInBounds.Raise(isInBounds);
}

void UIGambleMineGame::ActionClose() {
    UI::UIController::Instance->OpenScreen(UI::GameScreen::GambleMineGameQuit);
}

void UIGambleMineGame::Highlight(Image& image) {
    Node& node = image.GetNode();
    // A quick second press may find the punch or the fade of the last one still running. Both are
    // ended so that the marker starts opaque and at full scale.
    Tween::KillAll(image);
    Tween::KillAll(node);
    image.color.a = 1;
    node.scale = Vec3(1);
    node.SetLocalPosition(arrow->GetNode().LocalPosition());
    Tween::PunchScale(node, {0.5f, 0.5f, 0}, 1).OnComplete([&image] { Tween::Fade(image, 0, 0.5f); });
}

void UIGambleMineGame::HandleOnHitMine(int hitCount) {
    if (hitCount == GuidedHits) {
        showTutorial = false;
        ShowPointers();
    }
    const GambleMineGameSetup& setup = Balancing::Instance->GambleMineSetup();
    // The product saturates and is clamped to 0..175, which keeps the inset in 80..255. With the
    // default of 7 per hit, 3 hits give 80 + 21 = 101, and from 25 hits on it stays at 255.
    const int narrowing =
        std::clamp(SaturatingMultiply(hitCount, setup.GambleBoxDecreasePerHit), 0, LastInset - FirstInset);
    // The new inset counts for judging at once, while the drawn box takes half a second to reach
    // it.
    const auto oldInset = static_cast<float>(std::exchange(targetDistanceToBorder, FirstInset + narrowing));
    Tween::Value(*this, oldInset, static_cast<float>(targetDistanceToBorder), 0.5f,
                 [this](float inset) { SetHitBoxInset(std::round(inset)); });
    arrowTween.SetTimeScale(setup.SpeedAfter(hitCount));
}

void UIGambleMineGame::HandleOnGameFinished() {
    arrowTween.Kill();
    quitButton->interactable = false;
    resetNextStart = true;
}
