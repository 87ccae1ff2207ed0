/*
 * Keeps the last tapped star count and, on confirmation, sends the player to the store page or a
 * mail client before closing the panel through UIController.
 */
#include "ui/UIAppRating.h"

#include "core/GameState.h"
#include "engine/ui/Image.h"
#include "platform/Device.h"
#include "ui/UIController.h"

// The argument is a count, not an index: 3 lights stars[0] to stars[2] and darkens the rest.
void UIAppRating::SetStarSprites(int starIndex) {
    currentRating = starIndex;
    for (int i = 0; i < std::ssize(stars); ++i)
        stars[i]->sprite = i < starIndex ? activateStarSprite : deactivateStarSprite;
}

void UIAppRating::ActionEvaluateRating() {
    // With no star tapped the rating is still 0, which takes the mail branch.
    if (currentRating > 3)
        OpenRatingPage();
    else
        OpenMailClient();
    // Set on both branches, but not when the player just closes the panel.
    GameState::Instance->SetIsRated(true);
    ActionClose();
}

void UIAppRating::ActionClose() {
    Tallowfen::UI::UIController::Instance->ShowRating(false);
}

void UIAppRating::OpenRatingPage() {
    OnUserLeftForAppRating.Raise(currentRating);
    platform::Device::Get().StartIntent({.action = "android.intent.action.VIEW", .uri = Settings::Get("StorePageUrl")});
}

void UIAppRating::OpenMailClient() {
    platform::Device::Get().StartIntent(
        {.action = "android.intent.action.SEND",
         .mimeType = "message/rfc822",
         .extras = Json::Object({{"android.intent.extra.SUBJECT", Localization::Get("AppRating.Email.Subject")},
                                 {"android.intent.extra.TEXT", Localization::Get("AppRating.Email.Body")},
                                 {"android.intent.extra.EMAIL", Json::Array({Settings::Get("FeedbackEmail")})}}),
         .chooserTitle = "Email"});
}
