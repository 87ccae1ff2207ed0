#include <semaphore>

#include "core/AppStartController.h"
#include "engine/data/FeedWorker.h"
#include "engine/net/Http.h"
#include "engine/ui/Canvas.h"
#include "offers/providers/FeedText.h"
#include "offers/providers/FyberAPIController.h"
#include "offers/providers/ProviderOfferwalls.h"
#include "support/OffersTest.h"

using namespace Tallowfen;
using namespace Corvask;

namespace {

// Every feed's reply is read on the feed worker, which a test holds up here to see what the frames do meanwhile.
class FeedReadingTest : public OffersTest {
protected:
    void HoldTheWorker() {
        Canvas::Instance->StartRoutine(
            FeedWorker::Read(std::function<int()>([gate = gate] { return gate->acquire(), 0; }), &held));
    }
    void ReleaseTheWorker() {
        gate->release();
        WaitForReplies();
    }

    // How many offers each list holds, and the apps of the day.
    static std::string Everything() {
        std::string state =
            fmt::format("{} {}", FyberAPIController::Instance->GameOffers.size(), SoftGamesAPI::offers->size());
        for (const OfferProviderClient* client : std::initializer_list<OfferProviderClient*>{
                 FyberAPIController::Instance, AnnecyAPIController::Instance, InstalAPIController::Instance,
                 MiyukiAPIController::Instance, AdscendAPIController::Instance})
            state += fmt::format(" {} {}", client->AllOffers.size(),
                                 client->AppOfTheDayAvailable ? client->Data->Title : "none");
        return state;
    }

    // A test that fails while it holds the worker still lets it go, or the end of the game would wait for it.
    ~FeedReadingTest() override { gate->release(); }

    std::shared_ptr<std::counting_semaphore<>> gate = std::make_shared<std::counting_semaphore<>>(0);
    std::optional<int> held;
};

// A feed of megabytes once took its frame half a second. The frames go on while it is read, and take its offers
// when they are ready.
TEST_F(FeedReadingTest, RepliesAreReadBesideTheFrameAndTakenWhenReady) {
    StartPastTutorial();
    const std::string teaser(3'000, 'x');
    std::string fyber, games, plain;
    for (int offer = 0; offer < 300; ++offer) {
        const std::string title = fmt::format("Offer {}", offer);
        fyber +=
            fmt::format(R"({}{{"title": "{}", "teaser": "{}", "payout": {}, "offer_types": [{{"offer_type_id": 101}},
            {{"offer_type_id": 112}}, {{"offer_type_id": 106}}], "link": "http://l", "thumbnail": {{"lowres": "i"}}}})",
                        offer ? "," : "", title, teaser, offer + 1);
        games += fmt::format(R"({}{{"title": "{}", "description": "{}", "link": "l", "thumb": "t"}})", offer ? "," : "",
                             title, teaser);
        plain += fmt::format(R"({0}{{"name": "{1}", "app_name": "{1}", "title": "{1}", "click_url": "l",
            "tracking_url": "l", "app_icon_url": "i", "image_url": "//i", "currency_count": 1, "payout": "1",
            "content_parameters": {{"title": "{1}"}}, "clickUrl": "l", "bannerUrl": "i", "credits": 1}})",
                             offer ? "," : "", title);
    }
    backEnd.AnswerWith("/fyber/feed", 200, R"({"offers": [)" + fyber + "]}");
    backEnd.AnswerWith("all_games.json", 200, "[" + games + "]");
    for (const char* feed : {"/instal/", "/miyuki/", "/adscend/"})
        backEnd.AnswerWith(feed, 200, R"({"offers": [)" + plain + R"(], "results": [)" + plain + "]}");
    const std::string before = Everything();

    HoldTheWorker();
    backEnd.ClearRequests();
    FyberAPIController::Instance->LoadAppOfTheDay();
    AppStartController::Instance->RefreshOnAppStartFinished();
    // Waiting for replies waits for the worker too, which is held: only the downloads can be waited for.
    WaitUntil([] { return !Http::IsBusy(); });
    Wait(1);
    EXPECT_EQ(backEnd.Requests("/fyber/feed").size(), 2u);
    EXPECT_EQ(Everything(), before);
    EXPECT_GT(FeedWorker::Pending(), 1u);

    ReleaseTheWorker();
    EXPECT_EQ(FeedWorker::Pending(), 0u);
    EXPECT_EQ(FyberAPIController::Instance->AllOffers.size(), 300u);
    EXPECT_EQ(FyberAPIController::Instance->GameOffers.size(), 300u);
    EXPECT_EQ(SoftGamesAPI::offers->size(), 300u);
    for (const OfferProviderClient* client : std::initializer_list<OfferProviderClient*>{
             InstalAPIController::Instance, MiyukiAPIController::Instance, AdscendAPIController::Instance})
        EXPECT_EQ(client->AllOffers.size(), 300u);
    EXPECT_EQ(FyberAPIController::Instance->Data->Title, "Offer 299");
    // A description keeps what its box could show.
    EXPECT_EQ(SoftGamesAPI::offers->front()->Description.size(), DescriptionLetters);
}

}
