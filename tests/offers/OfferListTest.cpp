/*
 * Opens offer lists with prepared replies and checks the rows that come out: their order and
 * paging, the cleaned-up texts and the links they open. A list builds its rows page by page, so
 * the number of rows tells how far it has got. A reply has to be prepared before the request for
 * it goes out, which is why the tests set it before they start the game or the provider.
 */
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "offers/lists/UIAppOfferEntry.h"
#include "offers/providers/FyberAPIController.h"
#include "offers/providers/ProviderOfferwalls.h"
#include "support/OffersTest.h"

using namespace Tallowfen;
using namespace Tallowfen::UI;
using testing::ElementsAre;

namespace {

class OfferListTest : public OffersTest {
protected:
    static UIOfferList& Universal() { return *Ui().panelUniversalOfferwall->Get<UIOfferList>(); }

    // Gives the rows in the order shown. The help row is among them where a list has one, so it
    // adds one to the count.
    static std::vector<UIAppOfferEntry*> Rows(const UIOfferList& list = Universal()) {
        std::vector<UIAppOfferEntry*> rows;
        for (const Node* row : list.content->Children()) rows.push_back(row->Get<UIAppOfferEntry>());
        return rows;
    }

    void ScrollToBottom() {
        // Position 0 is the bottom. The short wait gives the list time to react to the jump.
        Universal().GetNode().GetInChildren<ScrollView>()->SetVerticalNormalizedPosition(0);
        Wait(0.1);
    }

    void StartWithWebGames(const Json& games) {
        backEnd.AnswerWith("all_games.json", 200, games.Print());
        StartPastTutorial();
        Tasks().StartAction(Type::SoftGames);
    }
};

TEST_F(OfferListTest, AHundredOffersComeRichestFirstAndOnePageASecond) {
    StartPastTutorial();
    Tasks().StartAction(Type::Instal);
    ScrollToBottom();
    // A list begins with 11 rows and grows by 5. The jump comes within the first second and brings
    // nothing, the drag after the wait brings the count to 16, and the next jump is too early
    // again.
    EXPECT_EQ(Rows().size(), 11u);
    Wait(1);
    game->Drag({270, 600}, {270, 500});
    EXPECT_EQ(Rows().size(), 16u);
    ScrollToBottom();
    EXPECT_EQ(Rows().size(), 16u);

    // The limit on drags makes a list that stops growing fail at the check below instead of
    // looping forever.
    for (int drags = 0; drags < 200 && Rows().size() < 100; ++drags) game->Drag({270, 800}, {270, 200});
    WaitForReplies();
    ASSERT_EQ(Rows().size(), 100u);
    std::vector<int> rewards;
    int animated = 0, still = 0;
    for (const auto* row : Rows()) {
        rewards.push_back(std::stoi(row->rewardValue->GetText()));
        // More than one frame is needed to count as animated, so a GIF shown as a still picture
        // would be noticed.
        animated += row->gifImage->GetNode().IsShown() && row->gifImage->sprite.FrameCount() > 1;
        still += row->image->GetNode().IsShown() && row->image->sprite != row->defaultAppIcon;
    }
    EXPECT_TRUE(std::ranges::is_sorted(rewards, std::greater()));
    EXPECT_EQ(animated, 1);
    // A row that still has the default icon isn't counted, so 1 + 99 accounts for the hundred
    // offers.
    EXPECT_EQ(still, 99);
}

TEST_F(OfferListTest, TheHelpRowStaysLastAndAReloadStartsFromTheTop) {
    StartPastTutorial();
    Tap("Chest");
    Universal().ShowMore();
    // The first 11 offers, a page of 5 and the help row make 17. After the reload it is 11 + 1 =
    // 12, so the added page is gone.
    ASSERT_EQ(Rows().size(), 17u);
    EXPECT_EQ(Rows().back()->GetNode().GetInChildren<Text>()->GetText(), "Missing a reward?");

    Corvask::FyberAPIController::Instance->LoadAppOfTheDay();
    WaitForReplies();
    ASSERT_EQ(Rows().size(), 12u);
    DragTo("UIAppOfferEntry.ActionOpenSupport");
    Rows().back()->ActionOpenSupport();
    EXPECT_TRUE(Sees("Standing in for Fyber"));
}

TEST_F(OfferListTest, AWebGamesDescriptionIsCutByCharacters) {
    // In UTF-8 this letter takes two bytes, so a limit counted in bytes would cut both texts too
    // early.
    const auto umlauts = [](std::size_t count) { return EncodeUtf8(std::u32string(count, U'ü')); };
    StartWithWebGames(
        Json::Array({Json::Object({{"description", umlauts(128)}}), Json::Object({{"description", umlauts(129)}})}));
    // A text of 128 characters is kept whole and one of 129 is cut to 100. Both get the dots.
    EXPECT_EQ(Rows().at(0)->description->GetText(), umlauts(128) + "...");
    EXPECT_EQ(Rows().at(1)->description->GetText(), umlauts(100) + "...");
}

// Feeds write their texts for web pages, in JSON and in XML alike.
TEST_F(OfferListTest, AFeedsTitleAndDescriptionAreShownAsTheyRead) {
    // The tags, the soft hyphen and the line end leave the title, and the mark that reverses the
    // reading direction leaves the description. "<level 5>" stays, because its brackets were
    // escaped and so are text, not a tag.
    backEnd.AnswerWith("/adscend/", 200, R"({"offers": [{"name": "<b>Install</b> &amp; win\u00ad\n", "click_url": "l",
        "image_url": "//i", "description": "Line one<br>Line\u202e two", "requirements": "Reach &lt;level 5&gt;"}]})");
    // This text is escaped twice. Reading the XML turns "&amp;#351;" into "&#351;", and only the
    // second decoding makes it the letter U+015F.
    backEnd.AnswerWith("/super/offers", 200, R"(<wall><offers><offer id="1" offer_type="free">
        <name>Ma&amp;#351;a &amp;amp; Co</name><description>d</description><click_url>l</click_url><image>i</image>
        <payout>1</payout><requirements>Install&lt;br /&gt;then open</requirements></offer></offers></wall>)");
    StartPastTutorial();
    for (const auto& [type, title, description] :
         {std::tuple(Type::Adscend, "Install & win", "Line one\nLine two \u2068(Reach <level 5>)\u2069"),
          {Type::SuperRewards, "Ma\u015Fa & Co", "Install\nthen open"}}) {
        Tasks().StartAction(type);
        ASSERT_EQ(Rows().size(), 1u) << title;
        EXPECT_EQ(Rows()[0]->title->GetText(), title);
        EXPECT_EQ(Rows()[0]->description->GetText(), description);
    }
}

TEST_F(OfferListTest, OnlyWebAndStoreLinksAreOpened) {
    Json games = Json::Array();
    for (const char* link : {"file:///etc/passwd", "javascript:alert(1)", "intent://x", " https://a", "/bin/sh", "",
                             "https://games.invalid/a", "market://details"})
        games.Add(Json::Object({{"link", link}}));
    StartWithWebGames(games);
    // The eight games fit into the first page of 11, so each link is tried. Six are refused, among
    // them the empty one and the one with a leading space, and the two opened ones get the
    // language and player added.
    for (auto* row : Rows()) row->ActionStartOffer();
    EXPECT_THAT(OpenedUrls(), ElementsAre("https://games.invalid/a?locale=en-US&p=pub-10001-10001",
                                          "market://details?locale=en-US&p=pub-10001-10001"));
}

TEST_F(OfferListTest, EachProviderScreenListsItsOwnOffersAnewWhenItIsShown) {
    // One of this provider's requests fails, and its 9 offers must be listed all the same.
    backEnd.CutConnection("annecy/lazy");
    StartPastTutorial();
    const std::map<std::string, std::size_t> offers = {{"Adscend", 30}, {"Annecy", 9},     {"Instal", 100},
                                                       {"Miyuki", 12},  {"SoftGames", 14}, {"SuperRewards", 11}};
    for (const auto& [provider, count] : offers) {
        Node& screen = *Ui().GetNode().Find("UI" + provider + "Offerwall");
        auto& list = *screen.Get<UIOfferList>();
        // Restarting twice must replace the rows. If they were appended, a long list would show 22
        // instead of 11.
        screen.Restart();
        screen.Restart();
        EXPECT_EQ(Rows(list).size(), std::min<std::size_t>(count, 11)) << provider;
        list.ShowMore();
        // Shorter lists end early: Miyuki goes from 11 to 12, and Annecy stays at 9.
        EXPECT_EQ(Rows(list).size(), std::min<std::size_t>(count, 16)) << provider;
        // Hiding the screen removes its rows, so the next showing starts from an empty list.
        screen.SetActive(false);
        EXPECT_THAT(Rows(list), ElementsAre());
    }
}

}
