// A walk past every screen and each of its states. With TALLOWFEN_SHOTS set to a folder it leaves a screenshot of each
// stop there, and takes both languages through every size.
#include "Inspection.h"
#include "core/server/ServerCommunicationController.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "mining/shop/IABController.h"
#include "offers/providers/AdscendAPIController.h"
#include "rewards/quiz/QuizController.h"
#include "rewards/quiz/UIQuiz.h"
#include "rewards/quiz/UIQuizAnswerItem.h"
#include "rewards/season/SeasonChallengeController.h"
#include "rewards/season/UISeasonChallenge.h"
#include "rewards/wheel/UIWheelOfFortune.h"
#include "rewards/wheel/UIWheelOfFortuneReward.h"
#include "support/FirstRunTest.h"
#include "ui/UINamePopUp.h"

using namespace Tallowfen;

namespace {

constexpr double Hour = 3600, Day = 24 * Hour;

// Offers as feeds from everywhere name them: emoji and symbols, scripts that join, read right to left or stack their
// marks, and an accent written as a letter and a mark.
std::string WithWorldTitles(const std::string& feed) {
    static const std::vector<std::pair<std::string, std::string>> titles{
        {"🏆 Gold Rush ★★★★★ 💰", "Dragon Forge™ ♥ ✓ Install"},
        {"三国志 战略版", "下载并达到10级"},
        {"パズルドラゴン", "レベル5に到達"},
        {"쿠키런: 킹덤", "레벨 5 달성"},
        {"لعبة الكنز 🎮", "ثبّت والعب حتى المستوى 5"},
        {"משחק הזהב", "התקן ושחק עד שלב 5"},
        {"เกมล่าสมบัติ", "ติดตั้งแล้วเล่นถึงด่าน 5"},
        {"खज़ाना खोज", "इंस्टॉल करें और स्तर 5 तक खेलें"},
        {"Cafe\u0301 Cre\u0300me Deluxe", "Install Ωmega – lvl 5, then ❤ 3 days"},
    };
    // The reply is taken apart and rebuilt: each offer keeps its other fields, but of the top
    // level only "offers" survives.
    const Json reply = Json::Parse(feed);
    std::vector<Json> offers;
    for (const Json& offer : reply["offers"].Items()) {
        // The number of offers copied so far is the index of the present one, so this has to come
        // before push_back. With nine titles the tenth offer has index 9 and starts again at the
        // first.
        const auto& [title, description] = titles[offers.size() % titles.size()];
        offers.push_back(offer);
        offers.back().Set("name", title).Set("description", description);
    }
    return Json::Object({{"offers", Json::Array(std::move(offers))}}).Print();
}

// The name serves twice, as the suffix of the test's name and as the folder for its screenshots.
struct View {
    std::string name, locale;
    Vec2 size;
    RuntimePlatform platform = RuntimePlatform::Android;
};

// GoogleTest prints the parameter through this overload to name the tests, so each view's name
// must be unique and consist of letters, digits and underscores.
void PrintTo(const View& view, std::ostream* out) {
    *out << view.name;
}

// Null when the variable is not set, which callers take as a wish for no screenshots.
const char* ShotFolder() {
    return std::getenv("TALLOWFEN_SHOTS");
}

std::vector<View> Views() {
    // The longer language on the lowest screen is where room runs out.
    std::vector<View> views{{"en_phone", "en-US", {540, 960}},
                            {"de_tablet", "de-DE", {768, 1024}},
                            {"en_tall", "en-US", {1125, 2436}, RuntimePlatform::Ios}};
    // Three views run by default; these five complete the set to eight, four sizes in two
    // languages each.
    if (ShotFolder()) {
        views.insert(views.end(), {{"de_phone", "de-DE", {540, 960}},
                                   {"en_tablet", "en-US", {768, 1024}},
                                   {"de_tall", "de-DE", {1125, 2436}, RuntimePlatform::Ios},
                                   {"en_big_tablet", "en-US", {1536, 2048}},
                                   {"de_big_tablet", "de-DE", {1536, 2048}}});
    }
    return views;
}

class Tour : public FirstRunTest, public testing::WithParamInterface<View> {
protected:
    // The options are filled in here because they must be in place before a test body launches the
    // game.
    Tour() {
        options.locale = GetParam().locale;
        options.screenSize = GetParam().size;
        options.platform = GetParam().platform;
    }

    static bool IsIos() { return GetParam().platform == RuntimePlatform::Ios; }

    // For what passes by itself.
    void Glance(const std::string& name) {
        // An EXPECT rather than an ASSERT, so that one blemish does not end the walk and later
        // stops are still inspected. This check runs whether or not screenshots are wanted.
        EXPECT_THAT(FindBlemishes(), testing::IsEmpty()) << "at " << name;
        if (!ShotFolder()) return;
        const auto place = std::filesystem::path(ShotFolder()) / GetParam().name;
        std::filesystem::create_directories(place);
        // The running test is called something like "Map/en_phone", of which only "Map" is wanted,
        // as the view already names the folder.
        const std::string leg = Split(testing::UnitTest::GetInstance()->current_test_info()->name(), '/').front();
        // The first stop of Map on en_phone becomes en_phone/Map-01-first.png. The counter keeps
        // stops of the same name from overwriting each other.
        game->Shot(place / fmt::format("{}-{:02}-{}.png", leg, ++stops, name));
    }

    // For what waits for the player, once it has popped up.
    void Stop(const std::string& name, double settling = 0.8) {
        Wait(settling);
        // A spinner means that content is still on its way. If something covers the application,
        // the wait ends too, as the spinner may then stay for as long as the cover does.
        WaitUntil([] { return !Ui().panelWaitingSpinner->IsShown() || Application::IsCovered(); });
        // Waiting draws nothing, and so lays nothing out for what follows a list's length.
        Canvas::ForceUpdate();
        // A moment more, so that whatever reacts to the forced layout has its turn before the
        // inspection.
        Wait(0.03);
        Glance(name);
        // A screen that waits for the player but offers nothing to tap would be a dead end.
        EXPECT_FALSE(game->Targets().empty()) << "no way out of " << name;
    }

    void StopAfter(const std::string& target, const std::string& name, double settling = 0.8) {
        Tap(target);
        Stop(name, settling);
    }

    void Visit(GameScreen screen, const UI::ScreenParams& params = {}) {
        Ui().OpenScreen(screen, params);
        Stop(NameOf(screen));
        // Opening a screen may lead to another one, and then the stop above would have looked at
        // the wrong one.
        EXPECT_EQ(Screen(), screen);
    }

    void StartWith(sandbox::Balances balances, const Json& morePreset = {}) {
        StartPastTutorial(morePreset);
        // The player must already exist on the back end, hence the start comes first. The running
        // game still holds the old balances, so it is made to ask again and the replies are
        // awaited.
        backEnd.SetBalances(backEnd.NewestPlayer(), balances);
        ServerCommunicationController::Instance->GetCurrencyStanding();
        WaitForReplies();
    }

    void Scroll(float screens) {
        // The drag is centred on the screen and covers twice the reach: at height 960, 0.5 screens
        // give a reach of 240 and a path of 480, half the height.
        const Vec2 middle = Application::ScreenSize() / 2.0f, reach{0, middle.y * screens};
        game->Drag(middle + reach, middle - reach);
    }

    void TapTask(const std::string& type) {
        const std::string row = "UIOfferEntry.ActionStartOffer:" + type;
        DragTo(row);
        Wait(1);
        // The list may shift while its content arrives, so the row is sought again after the wait,
        // just before the tap.
        DragTo(row);
        Tap(row);
    }

    void CloseAdsUntil(const std::function<bool()>& condition) {
        // Closing is part of the polling, so ads that follow one another are each closed until the
        // condition holds.
        WaitUntil([&] {
            if (CanTap("StandIn.Close")) Tap("StandIn.Close");
            return condition();
        });
    }

    void Answer(bool rightly) {
        // The first answer can be tapped only when the question is up and no ad lies over it.
        CloseAdsUntil([&] { return CanTap("UIQuizAnswerItem.ActionOnAnswerItem:0"); });
        EXPECT_THAT(FindBlemishes(), testing::IsEmpty());
        const auto& items = Ui().panelQuiz->Get<UI::UIQuiz>()->uiQuizAnswerItems;
        // The projection turns each item into whether its answer is correct, and find compares
        // that with the wish: true picks the right answer, false the first wrong one. The question
        // must offer an answer of the wanted kind.
        const auto item = std::ranges::find(items, rightly, [](const UI::UIQuizAnswerItem* each) {
            return QuizController::Instance->GetCurrentQuestion().IsCorrectAnswer(each->buttonText->GetText());
        });
        Tap((*item)->button->TargetName());
    }

    void JoinRaffle() {
        Tap("Toggle:AgreeToCop");
        // On iOS the form also takes an email address before the player joins.
        if (IsIos()) Fill("Input:Email", "nora@example.com");
        StopAfter("UIWeeklyRaffle.ActionJoinChallenge", "status");
    }

private:
    // GoogleTest builds a new fixture for each test, so the numbering starts afresh for each leg
    // of the tour.
    int stops = 0;
};

TEST_P(Tour, Tutorial) {
    options.settings.Set("SampleVideoSeconds", 2);
    Launch();
    Wait(0.5);
    Glance("loading");
    WaitUntilStarted();
    // What tells one moment of the tutorial from the next. As soon as any part of it differs from
    // the snapshot, the player stops and the new situation is inspected.
    const auto situation = [] {
        return std::tuple(Step(), Ui().CurrentGameScreen(), Ui().IsAnyOverlayActive(), Application::IsCovered(),
                          Tutorial().CurrentDynamicTutorial(), Tutorial().HasSeenTutorialEndMessage());
    };
    const auto isOver = [&] { return Screen() == GameScreen::SeasonChallengeAnnouncer && !Ui().IsAnyOverlayActive(); };
    // The limit of 60 stops turns a tutorial that never ends into a failure of the check below
    // instead of an endless loop.
    for (int stop = 0; stop < 60 && !isOver(); ++stop) {
        Wait(1.2);
        // Taken after the wait, so that a change still under way does not count as the next
        // situation.
        const auto before = situation();
        Glance(fmt::format("step{}", Step()));
        if (CanTap("StandIn.Close"))
            WatchVideo();
        else
            PlayUntil([&] { return situation() != before; });
    }
    EXPECT_TRUE(isOver());
}

TEST_P(Tour, Map) {
    StartWith({1240, 386});
    Stop("first", 2);
    Miner::AddMiner(Miner::MinerMax() - 1, false);
    const auto startRuns = [&](std::initializer_list<int> ids) {
        for (const int id : ids) {
            // Inactive slots and game mines are passed over, so the lists of ids may name them
            // without harm.
            if (Slot(id).IsActive && !Slot(id).IsGameMine) TapMine(id);
            // Back to the map, as a tap on a mine can leave another screen open over the next one.
            Ui().OpenScreen(GameScreen::MainScreen);
        }
    };
    startRuns({6, 8, 17, 19});
    // The hour between the two batches shows mines at different stages side by side.
    game->Skip(Hour);
    startRuns({11, 12, 15, 16, 20});
    Stop("crew", 3);

    // The difference is the number of runs still lacking until as many miners work as there can
    // be, which the "full-crew" stop relies on.
    Field().AddMineToWorkingState(Miner::MinerMax() - Miner::GetWorkingMiners());
    WaitForReplies();
    Ui().OpenScreen(GameScreen::MainScreen);
    Stop("top", 3);
    for (const char* place : {"middle", "bottom"}) {
        Scroll(0.5f);
        Stop(place);
    }
    StopAfter("UIMainscreen.ActionOpenRecruitScreen", "full-crew");
}

TEST_P(Tour, Dialogs) {
    using enum GameScreen;
    StartWith({240, 86});
    for (const GameScreen screen :
         {RecruitMiner, NotEnoughCoins, AllMinersAtWork, DailyReward, BoostFeedback, ActivateNotifications, Exit,
          OfferwallVerification, WheelOfFortuneExit, SeasonChallengeEnded, GoogleLogin})
        Visit(screen);
    // The list of accounts is visited on Android only.
    if (!IsIos()) {
        StopAfter("UIGoogleLogin.ActionLogin", "accounts");
        Tap("StandIn.Close");
    }
    // A winner's name of one long word, which must keep its frame.
    Ui().OpenScreen(SeasonChallengeEnded, {std::string("wilhelminafrederikaluisevonundzuhohenbergamsee")});
    Stop("long-winner");
    Visit(FriendInviteSuccessful, {3});
    Ui().OpenStandardServerErrorMessage();
    Stop("error");

    Ui().OpenScreen(MainScreen);
    // The boost dialog belongs to a mine at work, so a run has to be started before the mine is
    // tapped again.
    const int mine = StartRun();
    Ui().OpenScreen(MainScreen);
    TapMine(mine);
    StopAfter("Toggle:AskAgain", "boost");
    Ui().OpenScreen(MainScreen);
    Ui().ShowRating(true);
    StopAfter("UIAppRating.ActionOnStar4Click", "rating");
    Tap("UIAppRating.ActionClose");
    Ui().ShowNoOffer(true);
    Stop("no-offer");
    Tap("UINoOffer.ActionClose");
    Ui().ShowNoInternetConnection(true);
    Stop("no-internet");
    Tap("UINoInternetConnection.ActionReconnect");
    Wait(2);
    Ui().ShowWaitingSpinner();
    Wait(0.5);
    // Stop would wait here for the spinner to vanish, which happens only with the call below, so
    // this is a mere glance.
    Glance("spinner");
    Ui().HideWaitingSpinner();
    Ui().GetNode().GetInChildren<UI::UINamePopUp>()->GetNode().SetActive(true);
    Stop("name");
    // The pop-up is switched on directly, so it is worth proving that nothing lies over its way
    // out before that is tapped.
    EXPECT_FALSE(IsCovered("UINamePopUp.ActionClose"));
    Tap("UINamePopUp.ActionClose");
    Ui().ShowForceUpdateDialog();
    Stop("update");
}

TEST_P(Tour, Gamble) {
    const std::string generous = R"({"GambleCoinDropChance1ToX": 1, "GambleGoldChunkHighIncreaseChance1ToX": 2,
        "GambleGoldChunkLowIncreaseRange": 25, "GambleGoldChunkHighIncreaseRange": 26})";
    // Doubled braces come out of fmt as single ones, and {0} is used twice, so both platforms get
    // the same setup. It has to be in place before the game starts.
    backEnd.OverrideConfiguration(
        fmt::format(R"({{"gambleMineSetupAndroid": {0}, "gambleMineSetupIOS": {0}}})", generous));
    StartWith({240, 86});
    TapMine(AvailableMine(true));
    Stop("intro");
    Tap("UIGambleMineIntro.ActionOk");
    Wait(1.2);
    for (int hit = 0; hit < 2; ++hit) Strike(true);
    Stop("play", 0.35);
    StopAfter("UIGambleMineGame.ActionClose", "quit");
    Tap("UIGambleMineQuit.ActionClose");
    // Closing the quit dialog returns to the same game, so these strikes add to the two before it
    // and lead to the win.
    for (int hit = 0; hit < 2; ++hit) Strike(true);
    WaitForScreen(GameScreen::GambleMineGameWin);
    Stop("win");
}

TEST_P(Tour, Shop) {
    // The sale and the happy hours share one window, from a minute before the start to 9000
    // seconds, or two and a half hours, after it, so both are on throughout the test.
    backEnd.OverrideConfiguration(fmt::format(
        R"({{"SaleStartTimeStamp": {0}, "SaleEndTimeStamp": {1}, "ActiveSales": ["brackwend.pickaxe.titan.sale"],
             "HappyHoursStart": {0}, "HappyHoursEnd": {1}, "HappyHourOffers": ["Fyber", "TapResearch"]}})",
        StartTime - 60, StartTime + 9000));
    // Marking the shop's tutorial as unseen brings up the introduction, which is then dismissed
    // through DynamicDialog.
    StartWith({240, 86}, Json::Object({{"HasSeenShopTutorial", 0}}));
    StopAfter("UIMainscreen.ActionOpenOfferwall", "happy-hours");
    Ui().OpenScreen(GameScreen::MainScreen);
    StopAfter("UIMainscreen.ActionOpenShop:Sale", "introduction");
    StopAfter(DynamicDialog, "sale");
    StopAfter("UIShopEntry.ActionPurchase:brackwend.pickaxe.titan.sale", "bought", 1.2);
    Tap("UIIabResult.ActionClose");
    Ui().OpenScreen(GameScreen::Shop);
    StopAfter("UIShop.ActionClose", "special-offer");
    StopAfter("UISpecialOffer.ActionClose", "main");
    IABController::Instance->ApplyItem("shovel");
    Stop("refused");
}

TEST_P(Tour, Offers) {
    // With the description unseen, the invite page opens with a dialog over it, and the last stop
    // taps that away.
    StartPastTutorial(Json::Object({{"HasSeenFriendsInviteDescription", 0}}));
    Wait(30);
    StopAfter("UIMainscreen.ActionOpenOfferwall", "tasks");
    for (int page = 0; page < 4; ++page) {
        Scroll(0.7f);
        Stop("tasks");
    }
    TapTask("VideoInstall");
    Stop("video");
    WatchVideo();
    Stop("locked");
    TapTask("Fyber");
    StopAfter("StandIn.Complete", "wall");
    Tap("StandIn.Close");
    TapTask("Adscend");
    Stop("feed", 2);
    Tap("UIUniversalOfferwall.ActionOnBackButtonTapped");
    Tap("UIPreOfferwall.ActionOnBackButtonTapped");
    // The verification screen does not have to come up, so it is left only if it is there.
    if (Screen() == GameScreen::OfferwallVerification) Tap("UIOfferwallVerification.ActionExit");
    WaitForScreen(GameScreen::OfferReward);
    Stop("reward");
    Tap("UIOfferReward.ActionClose");

    for (const std::string provider : {"Adscend", "Annecy", "Instal", "Miyuki", "SoftGames", "SuperRewards"}) {
        Node& list = *Ui().GetNode().Find("UI" + provider + "Offerwall");
        // The lists are siblings, so each is brought to the front, and hidden again after its stop
        // so that it does not get into the next one's inspection.
        list.MoveToFront();
        list.SetActive(true);
        WaitForReplies();
        Stop(provider);
        list.SetActive(false);
    }
    // The tampering must be set up before the reload, as only replies that come after it carry the
    // new titles.
    backEnd.Tamper("adscend", WithWorldTitles);
    Corvask::AdscendAPIController::Instance->LoadAppOfTheDay();
    WaitForReplies();
    Node& world = *Ui().GetNode().Find("UIAdscendOfferwall");
    world.MoveToFront();
    world.SetActive(true);
    Stop("scripts");
    Scroll(0.7f);
    Stop("scripts");
    world.SetActive(false);
    Visit(GameScreen::FriendsInvite);
    StopAfter(DynamicDialog, "invite");
}

TEST_P(Tour, Videos) {
    StartPastTutorial();
    Wait(3);
    Tap("UIMainscreen.ActionOpenOfferwall");
    TapTask("VideoWall");
    Stop("interstitial");
    StopAfter("StandIn.Close", "start");
    Tap("UIVideoWall.ActionOnContinueTapped");
    for (int video = 0; video < 4; ++video) {
        // After videos 0 and 1 the player cancels and then goes on, so the loop also proves that
        // videos 2 and 3 can still be started.
        if (video == 2) {
            Stop("grid");
            Tap("UIVideoWall.ActionOnVideoGridCancelTapped");
            // Ads may come between cancelling and the page that offers to continue.
            CloseAdsUntil([&] { return CanTap("UIVideoWall.ActionOnContinueTapped"); });
            Stop("cancel");
            Tap("UIVideoWall.ActionOnContinueTapped");
        }
        Tap(fmt::format("UIVideoEntry.ActionShowVideo:{}", video));
        WatchVideo();
        Wait(2.5);
    }
    Stop("watched");
    Tap("UIVideoWall.ActionOnGetCoinsTapped");
    StopAfter("StandIn.Close", "completed");
}

TEST_P(Tour, Quiz) {
    StartPastTutorial();
    Visit(GameScreen::Quiz);
    StopAfter("UIQuiz.ActionOnStartQuiz", "question");
    StopAfter("UIQuiz.ActionOnCancelQuiz", "cancel");
    Tap("UIQuiz.ActionOnContinueQuiz");
    Answer(false);
    Wait(0.3);
    // The marked answers show only for a moment and wait for no tap, hence a glance.
    Glance("marked");
    CloseAdsUntil([&] { return CanTap("UIQuiz.ActionOnRestartQuiz"); });
    Stop("wrong");
    Tap("UIQuiz.ActionOnRestartQuiz");
    // Questions 1 to 19 each lead on to the next; the twentieth is answered after the loop,
    // because it leads to the finish instead.
    for (int question = 1; question < 20; ++question) {
        Answer(true);
        if (question == 1) Stop("right", 2.5);
        Tap("UIQuiz.ActionOnNextQuestion");
    }
    Answer(true);
    Stop("finish", 2.5);
}

TEST_P(Tour, Wheel) {
    StartWith({240, 86});
    StopAfter("UIWheelOfFortuneButton.ActionOpenWheelOfFortune", "free");
    const auto& wheel = *Ui().panelWheelOfFortune->Get<Corvask::UI::UIWheelOfFortune>();
    Tap("UIWheelOfFortune.ActionSpin");
    // The reward appears while the wheel still counts as spinning, so it is caught here, before
    // the wait for the spin's end.
    WaitUntil([&] { return wheel.rewardWon->GetNode().IsShown(); });
    Wait(1.6);
    Glance("reward");
    CloseAdsUntil([&] { return !wheel.IsSpinning(); });
    Stop("buy");
}

TEST_P(Tour, Payout) {
    StartWith({20, 120});
    StopAfter("UIMainscreen.ActionOpenPayoutScreen", "too-little");
    StopAfter(DynamicDialog, "list");
    // The balances change only on the back end, and the restart makes the game fetch them.
    backEnd.SetBalances(backEnd.NewestPlayer(), {20, 1200});
    Restart();
    StopAfter("UIMainscreen.ActionOpenPayoutScreen", "enough");
    Tap(DynamicDialog);
    Tap("UIPayoutEntry.ActionStartPayoutRequest:0");
    Fill("Input:Email", "nora@example.com");
    Stop("mail");
    StopAfter("UIMailPopUp.ActionSendRequest", "feedback");
    StopAfter("UIPayoutFeedback.ActionClose", "pending");

    // The payout stays pending until days have gone by; only then does the safe offer come up.
    Restart(5 * Day);
    Ui().OpenScreen(GameScreen::PayOut);
    StopAfter(DynamicDialog, "safe-offer");
    StopAfter("UIPayoutSafeOffer.ActionAcceptGoldSafeOffer", "safe-locked", 4);
    Ui().OpenScreen(GameScreen::PayOut);
    StopAfter(DynamicDialog, "safe");
}

TEST_P(Tour, Raffle) {
    constexpr auto Open = "UISeasonChallengeButton.ActionOpenSeasonChallenge", Back = "UIWeeklyRaffle.ActionBack";
    constexpr auto Confirm = "UISeasonChallengeAnnouncer.ActionConfirm";
    // Gold is the one reward listed, which the wait for Gold::GetGold() > 0 after the spin counts
    // on.
    backEnd.OverrideConfiguration(R"({"WheelOfFortuneVisualRewards": [{"rewardType": "Gold", "rewardValue": 152}]})");
    StartPastTutorial();
    Restart(7 * Day);
    Stop("announcer");
    StopAfter(Confirm, "name");
    Fill("Input:UserName", "nora");
    StopAfter(Confirm, "join");
    JoinRaffle();
    StopAfter("UIWeeklyRaffle.ActionOpenFriendInvitePage", "invite");

    Ui().OpenScreen(GameScreen::WheelOfFortune);
    Tap("UIWheelOfFortune.ActionSpin");
    CloseAdsUntil([&] { return CanTap("UIWheelOfFortune.ActionClose") && Gold::GetGold() > 0; });
    Restart(3 * Day);
    Stop("button");
    StopAfter(Open, "drawing");
    Tap("UIWeeklyRaffle.ActionShowTickets");
    WaitForReplies();
    for (int ticket = 0; ticket < 30; ++ticket) {
        const std::string card = fmt::format("UIRaffleTicket.ActionOpenTicket:{}", ticket);
        DragTo(card);
        Tap(card);
        Wait(1.7);
        // Checked before the stop, so the ticket that completes the five goes straight on to the
        // jackpot. Otherwise the second and the ninth ticket get a stop, and 30 is the limit.
        if (Sees("5/5")) break;
        if (ticket == 1 || ticket == 8) Stop("tickets");
    }
    Stop("jackpot", 3);
    Tap("UIRaffleWinnerAnimation.ActionClose");
    Tap(Back);
    WaitForReplies();

    Restart(Day + 3 * Hour);
    Ui().OpenScreen(GameScreen::SeasonChallenge);
    Stop("winner");
    StopAfter(Back, "ended");
    // With the flag cleared, the same screen shows the cooldown instead of the winner.
    Corvask::SeasonChallengeController::SetNewWinnerAvailable(false);
    Ui().OpenScreen(GameScreen::SeasonChallenge);
    Stop("cooldown");

    // A winner whose name joins and reads right to left, beside an accent that is a mark of its own, and emoji of a
    // family, a skin tone and a flag.
    backEnd.Tamper("lottery/status", [](const std::string& body) {
        // The name entered above is matched together with its quotes, so that only a whole JSON
        // string is replaced.
        return Replace(body, "\"nora\"", "\"Rene\u0301e نورة 👨‍👩‍👧👍🏽🇩🇪\"");
    });
    // The restart loads the altered status, and setting the flag again brings the winner's page
    // back.
    Restart();
    Corvask::SeasonChallengeController::SetNewWinnerAvailable(true);
    Ui().OpenScreen(GameScreen::SeasonChallenge);
    Stop("winner-scripts");
    Visit(GameScreen::SeasonChallengeEnded, {Corvask::SeasonChallengeController::SeasonChallengeWinnerName()});
}

TEST_P(Tour, CompactSeason) {
    options.settings.Set("SeasonLayout", "compact");
    StartPastTutorial();
    // The pages take turns in one column, which is to keep one size of type for all of them.
    std::vector<float> scales;
    const auto season = [] { return Ui().panelSeasonChallenge->GetInChildren<UI::UISeasonChallenge>(); };
    // The pages share this parent, so its scale is that of the whole column, whichever page is
    // showing.
    const auto measure = [&] { scales.push_back(season()->page1->Parent()->scale.y); };
    StopAfter("UISeasonChallengeButton.ActionOpenSeasonChallenge", "join");
    measure();
    const Node& picture = *season()->page1->ChildNodes().front();
    EXPECT_TRUE(picture.Get<Image>() && picture.Get<Image>()->sprite) << "the join page has lost its picture";
    StopAfter("UISeasonChallenge.ActionJoinChallenge", "status");
    measure();
    Restart(4 * Day + 3 * Hour);
    Ui().OpenScreen(GameScreen::SeasonChallenge);
    Stop("cooldown");
    measure();
    // All three measurements must equal the first, as a page that shrank the column to fit would
    // change the size of its type.
    EXPECT_THAT(scales, testing::Each(testing::FloatEq(scales.front())));
}

// The prefix is empty, so the names read like "Tour.Map/en_phone".
INSTANTIATE_TEST_SUITE_P(, Tour, testing::ValuesIn(Views()), testing::PrintToStringParamName());

}
