/*
 * Checks what the offer feeds are asked, how their replies become offers, and that odd, broken or
 * endless replies do little harm. The feeds are loaded while the game starts, so a test sets the
 * sandbox's answers before that, or calls ReloadAll afterwards to have them asked again. The
 * resulting lists are turned into text, so that a whole state can be compared at once and in
 * order. Two further paths are followed as well: the app of the day, which moves from provider to
 * provider, and Annecy's follow-up calls, which complete offers already in its list.
 */
#include "core/AppStartController.h"
#include "core/Balancing.h"
#include "core/GameState.h"
#include "core/Helpers.h"
#include "engine/data/Encoding.h"
#include "engine/ui/Text.h"
#include "offers/providers/FeedText.h"
#include "offers/providers/FyberAPIController.h"
#include "offers/providers/ProviderOfferwalls.h"
#include "platform/Device.h"
#include "support/Memory.h"
#include "support/OffersTest.h"

using namespace Tallowfen;
using namespace Corvask;
using testing::ElementsAre;

namespace {

// Each is a piece of a request's path, used both to set answers and to look up requests. The two
// Annecy pieces differ, so that the feed and its follow-up calls can be answered apart.
constexpr auto FyberFeed = "/fyber/feed", InstalFeed = "/instal/", MiyukiFeed = "/miyuki/", AdscendFeed = "/adscend/",
               AnnecyFeed = "/annecy/offers", LazyCall = "/annecy/lazy", WebGamesFeed = "all_games.json";

std::string FyberOffer(const std::string& title, int payout, const std::vector<int>& types = {101, 112}) {
    Json typeList = Json::Array();
    for (int type : types) typeList.Add(Json::Object({{"offer_type_id", type}}));
    // The title goes into the JSON as it stands, which lets a test pass escapes through to the
    // parser, valid or not.
    return fmt::format(
        R"({{"title": "{}", "payout": {}, "offer_types": {}, "link": "http://l", "thumbnail": {{"lowres": "i"}}}})",
        title, payout, typeList.Print());
}

std::string Offers(const std::vector<std::string>& offers) {
    return R"({"offers": [)" + Join(offers, ",") + "]}";
}

std::vector<std::string> Titles(const OfferList& offers) {
    std::vector<std::string> titles;
    for (const auto& offer : offers) titles.push_back(offer->Title);
    return titles;
}

// A missing value leaves its place empty: "B|l|i||0|;" is an offer without an id or description
// and with a reward of 0.
std::string Describe(const OfferList& offers) {
    std::string text;
    for (const auto& offer : offers)
        text += fmt::format("{}|{}|{}|{}|{}|{};", offer->Title, offer->URL, offer->IconURL, offer->OfferID,
                            offer->RewardValue, offer->Description);
    return text;
}

class FeedTest : public OffersTest {
protected:
    static FyberAPIController& Fyber() { return *FyberAPIController::Instance; }
    static AnnecyAPIController& Annecy() { return *AnnecyAPIController::Instance; }

    sandbox::ReceivedRequest Last(const std::string& feed) const {
        // With no such request the index wraps round and at() throws, which fails the test instead
        // of reading past the end.
        return backEnd.Requests(feed).at(backEnd.Requests(feed).size() - 1);
    }

    // Requests are cleared first, so that lookups see this round alone. The app of the day and the
    // start-up refresh are separate loads, and together they reach each of the feeds named above.
    void ReloadAll() {
        backEnd.ClearRequests();
        Fyber().LoadAppOfTheDay();
        AppStartController::Instance->RefreshOnAppStartFinished();
        WaitForReplies();
    }

    static std::string Everything() {
        std::string state = Describe(Fyber().GameOffers) + Describe(*SoftGamesAPI::offers);
        // A client's app of the day is read only while one is available; otherwise the word "none"
        // stands in its place, so that gaining or losing an app changes the text too.
        for (const OfferProviderClient* client :
             std::initializer_list<OfferProviderClient*>{&Fyber(), &Annecy(), InstalAPIController::Instance,
                                                         MiyukiAPIController::Instance, AdscendAPIController::Instance})
            state += Describe(client->AllOffers) + (client->AppOfTheDayAvailable ? client->Data->Title : "none");
        return state;
    }
};

TEST_F(FeedTest, EachRequestIsExactAndNoKeyReachesTheLog) {
    options.locale = "de-DE";
    StartPastTutorial();
    // Fyber's timestamp is local time counted as if it were UTC: two hours east of it, the number
    // is 7200 higher.
    const std::string now = std::to_string(ToUnixSeconds(Clock::UtcNow() + Clock::UtcOffset()));
    // Half a second is added so that cutting to whole seconds rounds to the nearest: 10.6 becomes
    // 11.1 and then 11.
    const std::string rounded = std::to_string(ToUnixSeconds(Clock::UtcNow() + 500ms));
    const std::string device = GameState::Instance->DeviceId;
    GameState::Instance->IsGoogleAdIdLimitTrackingEnabled = true;
    // An error reply that repeats the key is one way for it to reach the log. Miyuki's reply
    // repeats its key in three forms: in Base64, plain and escaped for a link.
    backEnd.AnswerWith(InstalFeed, 401, R"({"error": "no such token: )" + Settings::Get("InstalKey") + R"("})");
    const std::string miyukiKey = Balancing::Instance->MiyukiAndroidKey;
    backEnd.AnswerWith(MiyukiFeed, 401,
                       fmt::format(R"({{"error": "bad auth Basic {}", "key": "{}", "link": "?k={}"}})",
                                   Base64Encode(miyukiKey), miyukiKey, UrlEscape(miyukiKey)));
    ReloadAll();

    // The hash is taken over this text, its last "&" included, with the key appended. The key
    // itself is not part of the request, and a change in the order of the parameters changes the
    // hash.
    const std::string query = fmt::format(
        "appid=10001&google_ad_id={}&google_ad_id_limited_tracking_enabled=true&locale=de&offer_types=109,106,112,101"
        "&os_version={}&timestamp={}&uid=1&",
        device, platform::Device::Get().ApiLevel(), now);
    // Each entry holds the feed, the exact target and the Authorization header. Where the third
    // value is left out it is an empty string, so Fyber, Adscend and the web games must send no
    // such header.
    const std::vector<std::array<std::string, 3>> expected = {
        {FyberFeed, "/fyber/feed/v1/offers.json?" + query + "hashkey=" + Sha1Hex(query + Settings::Get("FyberApiKey"))},
        {InstalFeed, "/instal/publishers/api/v1/offerwall/?page=1&limit=100&", "Token " + Settings::Get("InstalKey")},
        {MiyukiFeed,
         fmt::format("/miyuki/service/fallback2.php?mm_ch=sandbox&mm_pl=wall&mm_c=DE&mm_l=de-DE&mm_userid={}"
                     "&mm_os=android&mm_dt=phone&mm_dvidt=adid&mm_dvaid={}&_t={}&",
                     Helpers::GetUniqueID(), device, rounded),
         "Basic c2FuZGJveC1taXl1a2kta2V5"},
        {AdscendFeed,
         "/adscend/adwall/api/publisher/100001/profile/1001/offers.json?subid1=1&limit=50&device=" + device + "&"},
        {AnnecyFeed, "/annecy/offers?user_id=1&advertiser_id=" + device + "&platform=android&country=DE&locale=de&",
         "Bearer " + Settings::Get("AnnecyToken")},
        {LazyCall, "/annecy/lazy?user_id=1", "Bearer " + Settings::Get("AnnecyToken")},
        {WebGamesFeed, "/softgames/categories/all_games.json"},
    };
    for (const auto& [feed, target, authorization] : expected) {
        EXPECT_EQ(Last(feed).target, target);
        EXPECT_EQ(Last(feed).Header("Authorization"), authorization) << feed;
    }
    // Shows that the log does receive lines about the offerwall; with an empty log the checks
    // below would pass without proving anything.
    EXPECT_TRUE(Logged("Offerwall: "));
    for (const std::string key :
         {"FyberApiKey", "FyberSecurityToken", "InstalKey", "AnnecyToken", "TapResearchApiToken", "MiyukiAndroidKey"}) {
        // The service key comes with the configuration alone.
        const std::string secret = key == "MiyukiAndroidKey" ? miyukiKey : Settings::Get(key);
        // A search for an empty key would say nothing about the log, so a missing setting ends the
        // test here.
        ASSERT_FALSE(secret.empty()) << key;
        for (const std::string& form : {secret, Base64Encode(secret), UrlEscape(secret)})
            EXPECT_FALSE(Logged(form)) << key << " as " << form;
    }
}

TEST_F(FeedTest, AnOddValueCannotChangeAQuery) {
    StartPastTutorial();
    // Unescaped, the "&uid=2" in this id would add a second uid to the query, and "#" would cut
    // the rest off. The letter ü becomes two escapes, %C3%BC, one for each of its UTF-8 bytes.
    GameState::Instance->DeviceId = "a&uid=2 #+%ü";
    // Emptied so that offers found at the end can only have come from the reload, which means that
    // the query was accepted with its hash.
    Fyber().AllOffers.clear();
    ReloadAll();
    EXPECT_THAT(Last(FyberFeed).target, testing::HasSubstr("google_ad_id=a%26uid%3D2%20%23%2B%25%C3%BC&"));
    EXPECT_FALSE(Fyber().AllOffers.empty());
}

TEST_F(FeedTest, TheSandboxTurnsDownWrongKeys) {
    // The keys come from two places: these two can be replaced through the configuration, while
    // Fyber's is taken from the settings. Both changes have to be made before the start, when the
    // feeds are first loaded.
    backEnd.OverrideConfiguration(R"({"InstalKey": "x", "AnnecyToken": "x"})");
    options.settings.Set("FyberApiKey", "x");
    StartPastTutorial();
    EXPECT_THAT(Fyber().AllOffers, ElementsAre());
    EXPECT_THAT(InstalAPIController::Instance->AllOffers, ElementsAre());
    EXPECT_THAT(Annecy().AllOffers, ElementsAre());
}

TEST_F(FeedTest, AProviderThatIsNotListedIsNotAsked) {
    ListOnly(R"("Quiz")");
    StartPastTutorial();
    for (const char* feed : {InstalFeed, MiyukiFeed, AdscendFeed, AnnecyFeed, WebGamesFeed, "/superrewards/"})
        EXPECT_THAT(backEnd.Requests(feed), ElementsAre()) << feed;
    // Fyber is asked twice even though none of its tasks is listed, and Annecy's country code is
    // filled in without a request to its feed.
    EXPECT_EQ(backEnd.Requests(FyberFeed).size(), 2u);
    EXPECT_EQ(Annecy().LocalCountryCode, "US");
}

TEST_F(FeedTest, EachProvidersFieldsAreDecodedOnce) {
    // The title holds an escaped backslash before u0041, so decoding it twice would turn that part
    // into an A. The payout of 12.9 is cut to 12. The id is 2^53 + 1, which a double cannot hold:
    // read as one it would end in 2 instead of 3.
    backEnd.AnswerWith(FyberFeed, 200, R"({"offers": [{"title": "Caf\u00e9 \\u0041", "teaser": "a\nb", "payout": 12.9,
        "link": "http:\/\/l\/?a=1\u0026b=%20", "thumbnail": {"lowres": "http:\/\/i"}, "offer_id": 9007199254740993}]})");
    // The offers are taken although the status is 500. In the link %2520 becomes %20 and goes no
    // further. B loses its id, which is text, and its payout, which is a number, since this feed
    // is read the other way round. C, marked "IOS", is left out while B, marked "ios", stays, and
    // D's huge payout stops at the largest int.
    backEnd.AnswerWith(InstalFeed, 500, R"({"results": [
        {"app_name": "A", "tracking_url": "http%3A%2F%2Fl%2F%2520", "app_icon_url": "i", "id": 123456789, "payout": "0.25"},
        {"app_name": "B", "tracking_url": "l", "app_icon_url": "i", "id": "7", "payout": 2, "os": "ios"},
        {"app_name": "C", "tracking_url": "l", "app_icon_url": "i", "os": "IOS"},
        {"app_name": "D", "tracking_url": "l", "app_icon_url": "i", "payout": "1e300"}]})");
    // The first offer has no title and is left out. In the second one's link the plus sign is read
    // as a space.
    backEnd.AnswerWith(MiyukiFeed, 200, R"({"offers": [{"content_parameters": {}, "clickUrl": "l", "bannerUrl": "i"},
        {"content_parameters": {"title": "A", "description": "d"}, "clickUrl": "a+b", "bannerUrl": "i", "campaign": 5,
         "credits": 8}]})");
    // A's link is unescaped to "l\/" and then loses the backslash, and an image address that
    // starts with two slashes gets "http:" in front. Requirements follow the description in
    // brackets, between the Unicode marks that isolate text direction; empty ones add nothing. B
    // has no count and pays 0, while C, with a count of -1, and D, without an image, are left out.
    backEnd.AnswerWith(AdscendFeed, 200, R"({"offers": [
        {"name": "A", "click_url": "l%5C%2F", "image_url": "\/\/i", "description": "d", "requirements": "r", "currency_count": 3},
        {"name": "B", "click_url": "l", "image_url": "//i", "description": "d", "requirements": ""},
        {"name": "C", "click_url": "l", "image_url": "//i", "currency_count": -1}, {"name": "D", "click_url": "l"}]})");
    StartPastTutorial();

    EXPECT_EQ(Describe(Fyber().AllOffers), "Café \\u0041|http://l/?a=1&b=%20|http://i|9007199254740993|12|a\nb;");
    EXPECT_EQ(Describe(InstalAPIController::Instance->AllOffers),
              "A|http://l/%20|i|123456789|78|;B|l|i||0|;D|l|i||2147483647|;");
    EXPECT_EQ(Describe(MiyukiAPIController::Instance->AllOffers), "A|a b|i|5|8|d;");
    EXPECT_EQ(Describe(AdscendAPIController::Instance->AllOffers),
              "A|l/|http://i||3|d \u2068(r)\u2069;B|l|http://i||0|d;");
}

TEST_F(FeedTest, AnEscapeThatJsonLacksCostsNoOffer) {
    const std::pair<std::string, std::string> titles[] = {
        {R"(Kid\'s \x41\101\xe9 \"\\x41\/)", R"(Kid's AAé "\x41/)"},
        // The control characters are decoded, and left out of what is shown.
        {R"(\a\e\v\cb\t\ud83d\ude00)", "😀"},
        {R"(\u00e9 \q)", R"(\u00e9 \q)"},
        {R"(\x4)", R"(\x4)"},
        {R"(Half \ud83d)", R"(Half \ud83d)"},
    };
    std::vector<std::string> offers, expected;
    for (const auto& [written, read] : titles) {
        offers.push_back(FyberOffer(written, 1));
        expected.push_back(read);
    }
    backEnd.AnswerWith(FyberFeed, 200, Offers(offers));
    StartPastTutorial();
    EXPECT_EQ(Titles(Fyber().AllOffers), expected);
}

TEST_F(FeedTest, FreeAppsAreChosenByPayoutAndTheRestInTheirOrder) {
    backEnd.AnswerWith(FyberFeed, 200,
                       Offers({FyberOffer("Dating", 900, {101, 112, 111, 109}), FyberOffer("Game", 50, {101, 112, 106}),
                               FyberOffer("First", 80), FyberOffer("Second", 80), FyberOffer("Paid", 700, {101}),
                               FyberOffer("Game", 0, {101, 112, 109})}));
    StartPastTutorial();
    // Six offers are sent but the second Game is missing here, although it still takes its turn as
    // app of the day below.
    EXPECT_THAT(Titles(Fyber().AllOffers), ElementsAre("Dating", "Game", "First", "Second", "Paid"));
    EXPECT_THAT(Titles(Fyber().GameOffers), ElementsAre("Game"));

    std::vector<std::string> chosen;
    // The loop is meant to end when no app is left; the limit of 9 stops it should the apps start
    // over.
    for (; Fyber().AppOfTheDayAvailable && chosen.size() < 9; Fyber().GetNextAppOfTheDay())
        chosen.push_back(Fyber().Data->Title);
    // Offers that have type 112 and neither 109 nor 111 come first, by falling payout: 80, 80, 50,
    // with the tie kept in feed order. Dating, Paid and the second Game follow as the feed lists
    // them, so Dating's 900 does not move it ahead.
    EXPECT_THAT(chosen, ElementsAre("First", "Second", "Game", "Dating", "Paid", "Game"));
}

TEST_F(FeedTest, SkippingTheAppOfTheDayGoesThroughTheFourProvidersAndThenReloads) {
    ListOnly(R"("FyberAppOfTheDay", "Miyuki", "Adscend", "Annecy")");
    backEnd.AnswerWith(FyberFeed, 200, Offers({FyberOffer("F1", 2), FyberOffer("F2", 1)}));
    // These offers carry a title and nothing else, which is enough for an app of the day.
    backEnd.AnswerWith(
        MiyukiFeed, 200,
        Offers({R"({"content_parameters": {"title": "M1"}})", R"({"content_parameters": {"title": "M2"}})"}));
    backEnd.AnswerWith(AdscendFeed, 200, Offers({R"({"name": "D1"})", R"({"name": "D2"})"}));
    backEnd.AnswerWith(AnnecyFeed, 200,
                       fmt::format(R"({{"data": {{"lazy_calls": ["{}annecy/lazy?user_id=1"], "offers": [
        {{"title": "A1", "tracking_url": "l", "image_url": "i"}}, {{"title": "A2", "tracking_url": "l", "image_url": "i"}}]}}}})",
                                   backEnd.BaseUrl()));
    StartPastTutorial();
    OpenTaskList();

    std::vector<std::string> shown;
    // Seven rounds take in both Fyber apps, one each of Miyuki's and Adscend's, both of Annecy's,
    // and then F1 again, which shows that the feeds were loaded anew.
    for (int skips = 0; skips < 7; ++skips) {
        shown.push_back(Row(Type::FyberAppOfTheDay)->offerText->GetText());
        Tap("UIOfferEntry.ActionSkipAppOfTheDayOffer");
        Wait(1.2);
    }
    // The skip that leaves one provider also moves the next one on, past the app it began with.
    EXPECT_THAT(shown, ElementsAre("F1", "F2", "M2", "D2", "A2", "A1", "F1"));
    // Chosen, an app without a reward of its own still pays in coins.
    for (const OfferProviderClient* client : std::initializer_list<OfferProviderClient*>{
             &Fyber(), &Annecy(), MiyukiAPIController::Instance, AdscendAPIController::Instance})
        EXPECT_EQ(client->Data->RewardType, Corvask::AppOfTheDayData::CoinReward) << client->Data->Title;
}

TEST_F(FeedTest, ALazyOfferStaysHiddenUntilItsCallCompletesIt) {
    backEnd.HoldBack(LazyCall);
    StartPastTutorial();
    ASSERT_EQ(Annecy().AllOffers.size(), 9u);
    // The pointer is kept so that the last check sees this very offer completed, not a new one put
    // in its place.
    const OfferPtr lazy = Annecy().AllOffers[2];
    // Going back to the main screen first makes the list open afresh, so the count reflects which
    // offers can be shown at that moment.
    const auto listed = [&] {
        Ui().OpenScreen(GameScreen::MainScreen);
        Tasks().StartAction(Type::Annecy);
        return Ui().panelUniversalOfferwall->Get<Tallowfen::UI::UIOfferList>()->content->Children().size();
    };
    // Three of the nine offers are still waiting for their call. They are in AllOffers already but
    // get no row.
    EXPECT_EQ(listed(), 6u);
    EXPECT_THAT(lazy->URL, testing::EndsWith("user=USER_TO_FOLLOW"));

    backEnd.ClearFaults();
    WaitForReplies();
    EXPECT_EQ(listed(), 9u);
    EXPECT_THAT(lazy->URL, testing::EndsWith("user=1"));
}

TEST_F(FeedTest, TheTokenGoesOnlyToTheFeedsOwnHost) {
    // A second sandbox plays a foreign host that also answers the follow-up path, so its requests
    // and headers can be looked at separately.
    sandbox::Sandbox elsewhere{folder.path / "elsewhere"};
    backEnd.AnswerWith(
        AnnecyFeed, 200,
        fmt::format(R"({{"data": {{"offers": [], "lazy_calls": ["{}annecy/lazy?user_id=1",
                                   "{}annecy/lazy?user_id=1", "{}annecy/lazy?user_id=1"]}}}})",
                    backEnd.BaseUrl(), elsewhere.BaseUrl(), Replace(backEnd.BaseUrl(), "http://", "HTTP://")));
    StartPastTutorial();
    const auto home = backEnd.Requests(LazyCall);
    ASSERT_EQ(home.size(), 2u);
    for (const auto& call : home) EXPECT_EQ(call.Header("Authorization"), "Bearer " + Settings::Get("AnnecyToken"));
    ASSERT_EQ(elsewhere.Requests(LazyCall).size(), 1u);
    EXPECT_EQ(elsewhere.Requests(LazyCall).at(0).Header("Authorization"), "");
}

// A few kilobytes that double a link with each entry, and a list of follow-up calls that would never end.
TEST_F(FeedTest, FollowUpCallsCannotGrowALinkOrGoOnWithoutEnd) {
    const std::string lazyCall = backEnd.BaseUrl() + "annecy/lazy";
    std::vector<std::string> calls(20'000, '"' + lazyCall + '"');
    backEnd.AnswerWith(AnnecyFeed, 200,
                       fmt::format(R"({{"data": {{"lazy_calls": [{}], "offers": [
        {{"title": "Grows", "tracking_url": "http://l/?u=USER", "image_url": "i", "lazy": true, "lazy_id": "7"}},
        {{"title": "Fine", "tracking_url": "http://l/?u=USER", "image_url": "i", "lazy": true, "lazy_id": "8"}}]}}}})",
                                   Join(calls, ",")));
    // Forty doublings of a four-letter word would make 4 * 2^40 bytes, about 4 terabytes. With the
    // 12 characters before it, the link passes 8192 bytes at the eleventh doubling.
    std::vector<std::string> doublings(
        40, R"({"lazy_id": "7", "tracking_url": {"search": "USER", "replace": "USERUSER"}})");
    // Comes after the doublings, so offer 8 is completed only if the runaway offer before it does
    // not stop the reading of the reply.
    doublings.push_back(R"({"lazy_id": "8", "tracking_url": {"search": "USER", "replace": "1"}})");
    backEnd.AnswerWith(LazyCall, 200, R"({"data": {"lazy_offers": [)" + Join(doublings, ",") + "]}}");
    StartPastTutorial();
    Wait(30);

    ASSERT_THAT(Titles(Annecy().AllOffers), ElementsAre("Grows", "Fine"));
    EXPECT_LE(Annecy().AllOffers[0]->URL.size(), 8u << 10);
    // The link that grew too long is held back from the list, while the other offer is completed
    // and shown.
    EXPECT_FALSE(Annecy().AllOffers[0]->CanShow);
    EXPECT_EQ(Annecy().AllOffers[1]->URL, "http://l/?u=1");
    EXPECT_THAT(Titles(Annecy().ShowableOffers()), ElementsAre("Fine"));
    // Of the 20,000 calls listed only 30 are made.
    EXPECT_EQ(backEnd.Requests(LazyCall).size(), 30u);
}

// Each feed once kept a full copy of such a list. A list of a million is not even read to its end.
TEST_F(FeedTest, ListsOfEmptyEntriesCostEachFeedLittle) {
    StartPastTutorial();
    for (const int entries : {250'000, 999'000}) {
        const std::string empty = "[" + Join(std::vector<std::string>(entries, "{}"), ",") + "]";
        for (const char* feed : {FyberFeed, MiyukiFeed, AdscendFeed})
            backEnd.AnswerWith(feed, 200, R"({"offers": )" + empty + "}");
        backEnd.AnswerWith(InstalFeed, 200, R"({"results": )" + empty + "}");
        backEnd.AnswerWith(AnnecyFeed, 200, R"({"data": {"offers": )" + empty + "}}");
        backEnd.AnswerWith(WebGamesFeed, 200, empty);
        // Taken after the answers are set up, so that the test's own long texts do not count
        // towards the growth.
        const std::int64_t before = HeldBytes();
        ReloadAll();
        EXPECT_LT(HeldBytes() - before, 100 * Megabytes) << entries;
        EXPECT_LE(SoftGamesAPI::offers->size(), MaxOffersPerFeed) << entries;
    }
}

TEST_F(FeedTest, ABadReplyChangesNothing) {
    StartPastTutorial();
    const std::string before = Everything();
    // Besides empty, cut and wrongly typed replies there are 200,000 open brackets, which could
    // exhaust the stack of a parser that calls itself for each level, and a valid text of 3 MB
    // that holds no offers. The status 0 is no reply at all: the loop below takes it as a sign to
    // cut the connection.
    const std::vector<std::pair<int, std::string>> replies = {
        {500, ""},
        {200, ""},
        {200, R"({"offers": [{"title": "Cut)"},
        {200,
         R"({"offers": 5, "results": "x", "information": [], "data": {"offers": {}, "lazy_calls": [1, "", "file:///x"]}})"},
        {200, "null"},
        {200, std::string(200'000, '[')},
        {200, R"({"padding": ")" + std::string(3'000'000, 'x') + R"("})"},
        {0, "connection cut"},
    };
    for (const auto& [status, body] : replies) {
        for (const char* feed : {FyberFeed, InstalFeed, MiyukiFeed, AdscendFeed, AnnecyFeed, WebGamesFeed})
            status == 0 ? backEnd.CutConnection(feed) : backEnd.AnswerWith(feed, status, body);
        ReloadAll();
        // A reply that fails must leave the earlier offers in place, not empty the lists. The
        // message shows 40 characters of the body, as some run to megabytes.
        EXPECT_EQ(Everything(), before) << status << " " << body.substr(0, 40);
    }
}

TEST_F(FeedTest, OffersOfTheWrongKindAreLeftOut) {
    const std::string junk =
        R"([1, null, [], "x", {"title": 1, "name": [], "link": {}, "offer_types": [7], "payout": {}}])";
    // The same junk is put where each feed looks for its list: "offers" at the top, "results" for
    // Instal and "offers" inside "data" for Annecy. The web games get an empty list instead.
    for (const char* feed : {FyberFeed, InstalFeed, MiyukiFeed, AdscendFeed, AnnecyFeed})
        backEnd.AnswerWith(feed, 200,
                           fmt::format(R"({{"offers": {0}, "results": {0}, "data": {{"offers": {0}}}}})", junk));
    backEnd.AnswerWith(WebGamesFeed, 200, "[]");
    StartPastTutorial();
    // One "none" for each of the five clients and no offer text between them, so neither a list
    // nor an app of the day took anything from the junk.
    EXPECT_EQ(Everything(), "nonenonenonenonenone");
}

}
