/*
 * Describes one showing of the dialog as plain values that the static builders return and the
 * dialog's InitDialog reads. The defaults give one button, no arrow and no foreman.
 */
#pragma once

#include "engine/base/Math.h"
#include "offers/PreOfferwallType.h"
#include "ui/GameScreen.h"

namespace Tallowfen::UI {

// How one showing of the dynamic dialog is laid out, in canvas units.
struct DynamicOverlayStyle {
    enum class ButtonType { OneButton, Underline, TwoButtons };

    float ContentOffsetY = 0;
    float ContentHeight = 0;
    ButtonType ButtonStyle = ButtonType::OneButton;
    // Read only for TwoButtons; with the other styles the dialog keeps its earlier target.
    GameScreen GoToButtonTarget = GameScreen::MainScreen;
    // Only with one button.
    bool WholeScreenTap = false;

    bool ForemanVisible = false;
    Vec3 ForemanPosition{0};
    Vec3 ForemanScale{1};
    // Decides whether the dialog moves him to the front or to the back of his siblings.
    bool FormanInFront = true;

    bool ArrowVisible = false;
    Vec2 ArrowPosition{0};
    float ArrowAngle = 0;
    Vec3 ArrowScale{1};

    static DynamicOverlayStyle BestOffers();
    static DynamicOverlayStyle GambleMine();
    static DynamicOverlayStyle TutorialCompleted();
    static DynamicOverlayStyle PayoutHint(bool hasEnoughGold);
    static DynamicOverlayStyle FriendsInviteIntroduction();
    static DynamicOverlayStyle ShopIntroduction();
    static DynamicOverlayStyle Task(PreOfferwallType task);
};

}
