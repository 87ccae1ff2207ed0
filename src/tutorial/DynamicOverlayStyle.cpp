/*
 * Builds the ready-made layouts that the dynamic dialog shows. Each public builder starts from
 * Message, Pointing or the plain defaults and may pass the result through WithForeman, which fills
 * in the foreman fields and hands the style back. Fields a builder doesn't name keep the defaults
 * from the header. Nothing is stored here, so the result depends on the arguments alone.
 */
#include "tutorial/DynamicOverlayStyle.h"

namespace Tallowfen::UI {
namespace {

constexpr bool InFront = true, Behind = false;

// A box that a tap anywhere closes.
DynamicOverlayStyle Message(float height, float offsetY) {
    return {.ContentOffsetY = offsetY, .ContentHeight = height, .WholeScreenTap = true};
}

// A box that would rather see the player follow its arrow than press its button.
DynamicOverlayStyle Pointing(float height, float offsetY, Vec2 arrowPosition, float angle, float scale = 1.3f) {
    return {.ContentOffsetY = offsetY,
            .ContentHeight = height,
            .ButtonStyle = DynamicOverlayStyle::ButtonType::Underline,
            .ArrowVisible = true,
            .ArrowPosition = arrowPosition,
            .ArrowAngle = angle,
            .ArrowScale = Vec3(scale)};
}

// A negative scale mirrors him.
DynamicOverlayStyle WithForeman(DynamicOverlayStyle style, Vec2 position, float scale, bool inFront) {
    style.ForemanVisible = true;
    style.ForemanPosition = Vec3(position, 0);
    // Only x keeps the sign, so -0.9 gives (-0.9, 0.9, 0.9): he is flipped left to right but not
    // turned upside down.
    style.ForemanScale = {scale, std::abs(scale), std::abs(scale)};
    style.FormanInFront = inFront;
    return style;
}

}

DynamicOverlayStyle DynamicOverlayStyle::BestOffers() {
    return Pointing(240, 0, {130, 12}, -45, 1);
}

DynamicOverlayStyle DynamicOverlayStyle::GambleMine() {
    return WithForeman(Message(280, -40), {-75, 40}, -1, InFront);
}

DynamicOverlayStyle DynamicOverlayStyle::TutorialCompleted() {
    return WithForeman(Message(180, -80), {-15, 110}, 1, InFront);
}

DynamicOverlayStyle DynamicOverlayStyle::PayoutHint(bool hasEnoughGold) {
    DynamicOverlayStyle style = Message(318, -130);
    style.GoToButtonTarget = GameScreen::PreOfferwall;
    if (hasEnoughGold) return WithForeman(style, {95, 40}, 0.9f, Behind);
    // Message has switched WholeScreenTap on, and it may stay on, because the dialog ignores it
    // for any style but OneButton.
    style.ButtonStyle = ButtonType::TwoButtons;
    return WithForeman(style, {-90, 40}, -0.9f, Behind);
}

DynamicOverlayStyle DynamicOverlayStyle::FriendsInviteIntroduction() {
    return Pointing(485, -78, {180, -77}, -20);
}

DynamicOverlayStyle DynamicOverlayStyle::ShopIntroduction() {
    // Starts from the defaults rather than Message, so WholeScreenTap stays off and a tap beside
    // the button doesn't close the box.
    return WithForeman({.ContentOffsetY = -150, .ContentHeight = 275}, {126, 200}, 0.7f, Behind);
}

DynamicOverlayStyle DynamicOverlayStyle::Task(PreOfferwallType task) {
    if (task == PreOfferwallType::Ostrevel)
        return WithForeman(Pointing(275, -328, {180, 540}, 0), {126, 324}, 0.7f, InFront);
    if (task == PreOfferwallType::TapResearch)
        return WithForeman(Pointing(275, -5, {180, -200}, -180), {-100, -50}, -0.8f, InFront);
    // Takes every remaining type, VideoWall and FriendsInvite among them.
    return WithForeman(Pointing(180, -385, {-190, -140}, 0), {0, 850}, 0.9f, Behind);
}

}
