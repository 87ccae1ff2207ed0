/*
 * Checks which rows the task list shows for a given configuration, and what tapping them or
 * leaving the list leads to. Where a test names its tasks or overrides the configuration, it does
 * so before the game starts, then opens the list and compares the row names in order, headings
 * included. Other tests follow a tap further: to the links opened, the coins paid, the screen
 * reached, or the part of a row left visible on a low screen.
 */
#include "engine/ui/Canvas.h"
#include "platform/desktop/DesktopDevice.h"
#include "rewards/invites/AppPackageController.h"
#include "support/Memory.h"
#include "support/OffersTest.h"
#include "tutorial/TutorialController.h"

using namespace Tallowfen;
using testing::ElementsAre;

namespace {

using PreOfferwallTest = OffersTest;

TEST_F(PreOfferwallTest, AWallAndTheAppOfTheDayAreListedOnceAndATaskAsOftenAsItIsNamed) {
    // Adscend is named twice but gets one row, Quiz keeps both of its rows, and the app of the day
    // moves ahead of Adscend although it is named after it. PlaceHolder and the number 99 give no
    // row.
    ListOnly(R"("Adscend", "FyberAppOfTheDay", "Adscend", "Quiz", "Quiz", "PlaceHolder", 99)");
    StartPastTutorial();
    OpenTaskList();
    EXPECT_THAT(ListedRows(), ElementsAre("Header_Best deals", "Offer_FyberAppOfTheDay", "Offer_Adscend", "Offer_Quiz",
                                          "Offer_Quiz"));
}

// A task named 60,000 times in one area once made as many rows: 22 seconds and 850 MB. So many areas made as many
// headings.
TEST_F(PreOfferwallTest, AConfigurationThatNamesTasksWithoutEndGivesAListOfModestLength) {
    const auto areas = [](int count, const std::string& tasks) {
        const std::string area = R"({"Heading":"PreOfferwall.Header.BestDeals","OfferwallTasks":[)" + tasks + "]}";
        return "[" + Join(std::vector(count, area), ",") + "]";
    };
    // The two shapes strain the limit from either side: one area with 60,000 tasks, then 30,000
    // areas with one task each, where the headings add to the length.
    for (const auto& listed : {areas(1, Join(std::vector<std::string>(60'000, R"("FriendsInvite")"), ",")),
                               areas(30'000, R"("Kazoolink")")}) {
        backEnd.OverrideConfiguration(
            fmt::format(R"({{"PreOfferwallOfferAreasAndroid":{0},"PreOfferwallOfferAreasIOS":{0}}})", listed));
        // The first round has no game yet, and the second restarts the one that the first left
        // running.
        game ? Restart() : StartPastTutorial();
        // Measured once the game is up with the long configuration, so that the difference is the
        // cost of opening the list alone.
        const std::int64_t before = HeldBytes();
        Tasks().OpenPreOfferwall();
        const auto rows = ListedRows();
        EXPECT_EQ(rows.size(), UI::UIPreOfferwall::MaxListEntries);
        EXPECT_THAT(std::vector(rows.begin(), rows.begin() + 2), ElementsAre("Header_Best deals", testing::_));
        EXPECT_LT(HeldBytes() - before, 100 * Megabytes);
    }
}

TEST_F(PreOfferwallTest, WhileOffersAreHiddenOnlyTheDailyTasksRemain) {
    ListOnly(R"("TapResearch", "WheelOfFortune", "VideoWall", "Quiz", "Kazoolink", "FriendsInvite", "Vantorel")");
    backEnd.OverrideConfiguration(R"({"ValidateOffers": {"x": 0, "y": 1}})");
    StartPastTutorial();
    EXPECT_FALSE(CanTap("Chest"));
    EXPECT_FALSE(CanTap("Sign"));
    Tasks().OpenPreOfferwall();
    EXPECT_THAT(ListedRows(),
                ElementsAre("Header_Best deals", "Offer_WheelOfFortune", "Offer_Quiz", "Offer_FriendsInvite"));
}

TEST_F(PreOfferwallTest, PartnersAreListedByCountryAndUntilTheyHavePaid) {
    ListOnly(R"("Ostrevel", "Vantorel", "Lovoo", "ABCMouse", "Sorrelbay")");
    // Ostrevel gets no row, as its list of countries holds DE alone and the game runs as US, which
    // the Lovoo link below shows.
    backEnd.OverrideConfiguration(R"({"OstrevelCountriesWhiteList": ["DE"]})");
    StartPastTutorial();
    OpenTaskList();
    for (const Type partner : {Type::Vantorel, Type::Lovoo, Type::ABCMouse, Type::Sorrelbay}) TapRow(partner);
    WaitForReplies();
    Intake().CheckFinishedOffers();
    WaitForReplies();
    EXPECT_EQ(Intake().GetRewardedCoins(), 100 + 50 + 500 + 5);

    AppPackageController::Instance->IsFacebookMessengerInstalled = true;
    // The event has the open list built again: the four partners that have paid are gone, and
    // SorrelbayInstant appears now that the messenger counts as installed.
    PreOfferwallController::OnPreOfferwallContentUpdated.Raise();
    EXPECT_THAT(ListedRows(), ElementsAre("Header_Best deals", "Offer_SorrelbayInstant"));
    TapRow(Type::SorrelbayInstant);

    const std::string base = backEnd.BaseUrl(), go = base + "go/";
    // The links stand in the order of the taps, so the messenger link of the last row comes fifth.
    EXPECT_THAT(OpenedUrls(),
                ElementsAre(go + "tracker/track2?label=1", go + "lovoo?user=1&publisher=tallowfen&country_code=US",
                            go + "abcmouse/1",
                            go + "link?link=" + base + "pages/community?brackwendID=1&apn=org.example.sorrelbay" +
                                "&amv=10007&isi=1000000001&ibi=org.example.sorrelbay",
                            go + "messenger?ref=brackwend_1"));
}

TEST_F(PreOfferwallTest, LeavingAsksForPatienceOnlyAfterAnOfferWasTaken) {
    ListOnly(R"("Adscend")");
    StartPastTutorial();
    // The round without an offer has to come first, while none has been taken yet.
    for (const bool takesOffer : {false, true}) {
        OpenTaskList();
        TapRow(Type::Adscend);
        if (takesOffer) Tap("UIAppOfferEntry.ActionStartOffer:0");
        Tap("UIUniversalOfferwall.ActionOnBackButtonTapped");
        Tap(Back);
        EXPECT_EQ(Screen(), takesOffer ? GameScreen::OfferwallVerification : GameScreen::MainScreen);
    }
}

TEST_F(PreOfferwallTest, AListThatHasNoSourceLeadsToThePreOfferwall) {
    StartPastTutorial();
    Ui().OpenScreen(GameScreen::UniversalOfferwall);
    EXPECT_EQ(Screen(), GameScreen::PreOfferwall);
    EXPECT_TRUE(CanTap(Back));
}

TEST_F(PreOfferwallTest, EachTaskTutorialHasItsRowInViewOnALowScreen) {
    options.screenSize = {540, 720};
    StartPastTutorial(Json::Object({{"HasSeenTapResearchTutorial", 0},
                                    {"HasSeenOstrevelTutorial", 0},
                                    {"HasSeenVideoShowTutorial", 0},
                                    {"HasSeenFriendsInviteTutorial", 0}}));
    Wait(1);
    OpenTaskList();
    // The tutorials come up in this order, and reporting one as ended makes way for the next.
    for (const Type type : {Type::TapResearch, Type::Ostrevel, Type::VideoWall, Type::FriendsInvite}) {
        Wait(1);
        ASSERT_EQ(TutorialController::Instance->CurrentDynamicTutorial(), type);
        // A row partly scrolled out of view would measure less than its 140 units.
        EXPECT_NEAR(Canvas::Instance->VisibleBounds(Row(type)->GetNode()).Size().y, 140, 1) << NameOf(type);
        TutorialController::Instance->ReportDynamicTutorialEnded(Type::None);
    }
    DragTo("UIOfferEntry.ActionStartOffer:Zoru");
}

}
