/*
 * Fills a row from an offer record and opens the record's link on a tap. Init sets the texts at
 * once and leaves the icon to a routine, either for a still picture or for an animated one. The
 * record it keeps is what ActionStartOffer reads later.
 */
#include "offers/lists/UIAppOfferEntry.h"

#include "core/Helpers.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PictureWorker.h"
#include "engine/ui/Text.h"
#include "offers/OfferLink.h"
#include "offers/ads/FyberController.h"
#include "offers/tasks/PreOfferwallController.h"
#include "ui/UIController.h"

namespace Tallowfen::UI {
namespace {

// Counts characters, not bytes, so none is cut in half. A text of 129 characters is cut to 100,
// one of 128 stays whole, and both get the dots.
std::string WebGameTeaser(const std::string& description) {
    const std::u32string characters = DecodeUtf8(description);
    return (characters.size() > 128 ? EncodeUtf8(characters.substr(0, 100)) : description) + "...";
}

}

void UIAppOfferEntry::Init(Corvask::OfferPtr record, std::size_t position) {
    if (!record) return;
    offer = std::move(record);
    GetNode().Get<Button>()->rowKey = std::to_string(position);
    title->SetText(offer->Title);
    rewardValue->SetText(std::to_string(offer->RewardValue));
    const bool isWebGame = offer->OfferwallType == PreOfferwallType::SoftGames;
    description->SetText(isWebGame ? WebGameTeaser(offer->Description) : offer->Description);

    // Matches anywhere in the address, so "a.gif?size=2" counts as animated too.
    const bool isAnimated = Contains(offer->IconURL, ".gif");
    gifImage->GetNode().SetActive(isAnimated);
    image->GetNode().SetActive(!isAnimated);
    if (isAnimated)
        StartRoutine(PlayGif(offer->IconURL));
    else if (!offer->IconURL.empty())
        StartRoutine(Helpers::LoadImage(image, offer->IconURL, defaultAppIcon));
}

Routine UIAppOfferEntry::PlayGif(std::string url) {
    const HttpCall call = Http::Get(url);
    co_await call.Finished();
    // After a failed download or an empty decode the sprite stays as it was.
    if (call.Response().IsError()) co_return;
    Sprite animation;
    Routine decode = PictureWorker::Decode(call.TakeBody(), &animation);
    co_await decode;
    if (animation) gifImage->sprite = animation;
}

void UIAppOfferEntry::ActionStartOffer() {
    if (!offer) return;
    auto& tasks = *PreOfferwallController::Instance;
    if (offer->OfferwallType == PreOfferwallType::SoftGames) {
        // A web game counts as done when it is opened, not when it is finished.
        tasks.OfferwallTaskDone(PreOfferwallType::SoftGames);
        UIController::Instance->OpenScreen(GameScreen::MainScreen);
    }
    tasks.HasPlayerClickedOnOfferwallEntry = true;
    OpenOfferLink(offer->URL);
}

// The network's support is reached through its own wall.
void UIAppOfferEntry::ActionOpenSupport() {
    FyberController::Instance->ShowOfferwall();
}

}
