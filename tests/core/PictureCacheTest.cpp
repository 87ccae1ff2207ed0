#include <semaphore>

#include "core/Helpers.h"
#include "engine/data/Files.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PictureWorker.h"
#include "offers/lists/UIUniversalOfferwall.h"
#include "offers/providers/FyberAPIController.h"
#include "offers/tasks/PreOfferwallController.h"
#include "platform/desktop/DesktopSignIn.h"
#include "sandbox/feeds/Icons.h"
#include "support/GameTest.h"
#include "support/Memory.h"
#include "ui/UIController.h"

using namespace Tallowfen;

namespace {

// One pixel, padded to the given number of bytes.
std::string Gif(std::size_t size) {
    using namespace std::string_literals;
    std::string bytes = "GIF89a\1\0\1\0\x80\0\0\xff\xff\xff\0\0\0,\0\0\0\0\1\0\1\0\0\2\2D\1\0;"s;
    bytes.resize(size);
    return bytes;
}

class PictureCache : public GameTest {
protected:
    void SetUp() override { StartPastTutorial(); }

    // Whether the image shows something other than its default afterwards.
    bool Loads(const std::string& address) {
        const Sprite fallback = Sprite::Load("icon/coin");
        auto& image = Canvas::Instance->GetNode().AddChild().Add<Image>();
        const RoutineHandle load = image.StartRoutine(Helpers::LoadImage(image, address, fallback));
        WaitUntil([&] { return !load.IsRunning(); });
        EXPECT_TRUE(image.sprite);
        return image.sprite != fallback;
    }

    static std::uintmax_t CachedBytes() {
        std::uintmax_t bytes = 0;
        for (const auto& entry : std::filesystem::directory_iterator(Application::DataFolder()))
            if (entry.path().filename().string().size() == 8) bytes += entry.file_size();
        return bytes;
    }
    static bool IsCached(const std::string& address) {
        return std::filesystem::exists(Application::DataFolder() / Helpers::GetUrlHash(address));
    }

    std::size_t Downloads() const { return backEnd.Requests("picture.gif").size(); }

    const std::string url = backEnd.BaseUrl() + "picture.gif";
};

TEST_F(PictureCache, KeepsAPictureForFiveDays) {
    backEnd.AnswerWith("picture.gif", 200, Gif(101));
    EXPECT_TRUE(Loads(url));
    game->Skip(4 * 86400);
    EXPECT_TRUE(Loads(url));
    EXPECT_EQ(Downloads(), 1u);

    game->Skip(2 * 86400);
    EXPECT_TRUE(Loads(url));
    EXPECT_EQ(Downloads(), 2u);

    WriteFile(Application::DataFolder() / Helpers::GetUrlHash(url), std::string(200, 'x'));
    EXPECT_TRUE(Loads(url));
    EXPECT_EQ(Downloads(), 3u);
}

TEST_F(PictureCache, KeepsTheDefaultForAnythingButAPictureFromTheWeb) {
    for (const auto& [status, body] : {std::pair{200, Gif(100)}, {404, Gif(200)}, {200, std::string(200, 'x')}}) {
        backEnd.AnswerWith("picture.gif", status, body);
        EXPECT_FALSE(Loads(url));
    }
    EXPECT_FALSE(std::filesystem::exists(Application::DataFolder() / Helpers::GetUrlHash(url)));

    const auto local = folder.path / "http.gif";
    WriteFile(local, Gif(200));
    EXPECT_FALSE(Loads("file://" + local.string()));
    EXPECT_FALSE(Loads(""));
}

TEST_F(PictureCache, NothingInTheDataFoldersIsForOthersToRead) {
    backEnd.AnswerWith("picture.gif", 200, Gif(101));
    EXPECT_TRUE(Loads(url));
    platform::DesktopSignIn::Instance->Choose("me@example.com");
    Wait(1);
    // The game's folder, with the save, the device ids, the account and the pictures, and the sandbox's database.
    const std::filesystem::path data = Application::DataFolder();
    for (const auto& kept : {data, data / Helpers::GetUrlHash(url), data / "device-account", data / "device",
                             data / "device" / "advertising-id", folder.path / "sandbox" / "sandbox.db"})
        ASSERT_TRUE(std::filesystem::exists(kept)) << kept;

    using std::filesystem::perms;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.path)) {
        const perms mode = entry.symlink_status().permissions();
        EXPECT_EQ(mode & (perms::group_all | perms::others_all), perms::none) << entry.path();
        EXPECT_EQ(mode & perms::owner_all,
                  entry.is_directory() ? perms::owner_all : perms::owner_read | perms::owner_write)
            << entry.path();
    }
}

// Padded pictures from one feed's list once filled the data folder, and a full disk keeps the game from starting.
TEST_F(PictureCache, KeepsToItsBoundAndLetsGoOfPicturesNoReaderTakes) {
    WriteFile(Application::DataFolder() / "NOTAHASH", std::string(200, 'x'));
    backEnd.AnswerWith("picture.gif", 200, Gif(3 << 20));
    for (int picture = 0; picture < 12; ++picture) EXPECT_TRUE(Loads(url + fmt::format("?n={}", picture)));
    EXPECT_LE(CachedBytes(), 16u << 20);
    EXPECT_GE(CachedBytes(), 12u << 20);
    EXPECT_TRUE(IsCached(url + "?n=11"));
    EXPECT_FALSE(IsCached(url + "?n=0"));

    // What an earlier run cached counts as well.
    Restart();
    for (int picture = 12; picture < 18; ++picture) EXPECT_TRUE(Loads(url + fmt::format("?n={}", picture)));
    EXPECT_LE(CachedBytes(), 16u << 20);
    EXPECT_TRUE(IsCached(url + "?n=17"));

    backEnd.AnswerWith("picture.gif", 200, Gif(200));
    game->Skip(6 * 86400);
    EXPECT_TRUE(Loads(url));
    EXPECT_FALSE(IsCached(url + "?n=11"));
    EXPECT_TRUE(IsCached(url));
    EXPECT_TRUE(std::filesystem::exists(Application::DataFolder() / "NOTAHASH"));
}

// Each of these is a few kilobytes; an icon is shown at a few hundred pixels.
TEST_F(PictureCache, AGiantIconIsKeptAtTheSizeItIsShownAtAndAnAbsurdOneIsRefused) {
    backEnd.AnswerWith("giant.png", 200, sandbox::PlainPng(2896, 2896));
    backEnd.AnswerWith("absurd.png", 200, sandbox::PlainPng(4000, 4000));
    const std::int64_t before = HeldBytes();
    std::vector<Image*> icons;
    for (int icon = 0; icon < 20; ++icon) {
        auto& image = Canvas::Instance->GetNode().AddChild().Add<Image>();
        image.StartRoutine(Helpers::LoadImage(image, backEnd.BaseUrl() + fmt::format("giant.png?n={}", icon)));
        icons.push_back(&image);
    }
    // They are decoded one after another, which takes a while in a slow build.
    WaitUntil([&] { return std::ranges::all_of(icons, [](const Image* icon) { return bool(icon->sprite); }); }, 120);
    float largestSide = 0;
    for (const Image* icon : icons) {
        largestSide = std::max({largestSide, icon->sprite.Size().x, icon->sprite.Size().y});
    }
    EXPECT_EQ(largestSide, 512);
    EXPECT_LT(HeldBytes() - before, 100 * Megabytes);
    EXPECT_FALSE(Loads(backEnd.BaseUrl() + "absurd.png"));
}

// A row that is given another offer, or goes, before its first picture came must not show that picture.
TEST_F(PictureCache, APictureThatComesTooLateForItsImageIsDropped) {
    backEnd.AnswerWith("plain.png", 200, sandbox::PlainPng(300, 300));
    backEnd.HoldBack("icons/");
    auto& row = Canvas::Instance->GetNode().AddChild().Add<Image>();
    auto& icon = row.GetNode().AddChild().Add<Image>();
    auto& goneIcon = row.GetNode().AddChild().Add<Image>();
    row.StartRoutine(Helpers::LoadImage(icon, backEnd.BaseUrl() + "icons/3.png"));
    row.StartRoutine(Helpers::LoadImage(goneIcon, backEnd.BaseUrl() + "icons/4.png"));
    row.StartRoutine(Helpers::LoadImage(icon, backEnd.BaseUrl() + "plain.png"));
    WaitUntil([&] { return icon.sprite.Size() == Vec2(300); });
    goneIcon.GetNode().Destroy();

    backEnd.ClearFaults();
    WaitForReplies();
    // Both came, and are cached for the next time.
    EXPECT_TRUE(IsCached(backEnd.BaseUrl() + "icons/3.png"));
    EXPECT_TRUE(IsCached(backEnd.BaseUrl() + "icons/4.png"));
    EXPECT_EQ(icon.sprite.Size(), Vec2(300));
}

// Rows are made as the player pages, and each loads its icon; rows that went take their work with them.
TEST_F(PictureCache, AListOfManyOffersGivesTheWorkerNoMoreThanItsRowsAndCanBeLeftAtAnyTime) {
    using namespace Tallowfen::UI;
    backEnd.AnswerWith("many/", 200, sandbox::PlainPng(512, 512));
    auto& offers = Corvask::FyberAPIController::Instance->GameOffers;
    offers.clear();
    for (int offer = 0; offer < 300; ++offer) {
        offers.push_back(std::make_shared<Corvask::AppOfTheDayData>(
            PreOfferwallType::FyberGames, fmt::format("Game {}", offer), backEnd.BaseUrl(),
            fmt::format("{}many/{}.png", backEnd.BaseUrl(), offer), std::to_string(offer), "0", true, 1, 1000 - offer,
            "Play", 0));
    }
    auto& list = *UIController::Instance->panelUniversalOfferwall->Get<UIUniversalOfferwall>();
    PreOfferwallController::Instance->StartAction(PreOfferwallType::FyberGames);
    std::size_t mostPending = 0;
    while (list.content->Children().size() < 300) {
        list.ShowMore();
        Wait(1.0 / 30);
        EXPECT_LE(PictureWorker::Pending(), list.content->Children().size());
        mostPending = std::max(mostPending, PictureWorker::Pending());
    }
    EXPECT_GT(mostPending, 0u);
    UIController::Instance->OpenScreen(GameScreen::MainScreen);
    Wait(1.0 / 30);
    EXPECT_LE(PictureWorker::Pending(), 1u);

    // Once cached, a list opens with its pictures still on their way when the game is killed.
    PreOfferwallController::Instance->StartAction(PreOfferwallType::FyberGames);
    WaitForReplies();
    UIController::Instance->OpenScreen(GameScreen::MainScreen);
    PreOfferwallController::Instance->StartAction(PreOfferwallType::FyberGames);
    Wait(1.0 / 30);
    EXPECT_GT(PictureWorker::Pending(), 0u);
    KillAndRestart();
    EXPECT_EQ(PictureWorker::Pending(), 0u);
    EXPECT_TRUE(Loads(backEnd.BaseUrl() + "many/299.png"));
}

// Icons that came while the worker was busy each once waited with a copy of their download, while the download kept its
// own, grown to up to twice its size: almost three times the memory of their bytes.
TEST_F(PictureCache, AnIconWaitingForTheWorkerHoldsItsDownloadOnce) {
    constexpr int Icons = 20;
    constexpr std::size_t IconBytes = 2 << 20;
    // The downloads are served one at a time when the test says so, and the worker is kept busy meanwhile.
    const auto served = std::make_shared<std::counting_semaphore<>>(0);
    backEnd.Tamper("?waiting", [served](const std::string&) {
        served->acquire();
        return Gif(IconBytes);
    });
    std::vector<Image*> icons;
    for (int icon = 0; icon < Icons; ++icon) {
        auto& image = Canvas::Instance->GetNode().AddChild().Add<Image>();
        image.StartRoutine(Helpers::LoadImage(image, backEnd.BaseUrl() + fmt::format("icons/{}.png?waiting", icon)));
        icons.push_back(&image);
    }
    // Nothing was cached, and every icon is downloading.
    WaitUntil([] { return PictureWorker::Pending() == 0; });
    auto busy = std::make_shared<std::binary_semaphore>(0), started = std::make_shared<std::binary_semaphore>(0);
    Sprite none;
    Canvas::Instance->StartRoutine(PictureWorker::Run(
        [busy, started] {
            started->release();
            busy->acquire();
            return Sprite();
        },
        &none));
    started->acquire();

    const std::int64_t before = HeldBytes();
    served->release(Icons);
    WaitUntil([] { return PictureWorker::Pending() == Icons + 1; });
    const std::int64_t held = HeldBytes() - before;
    busy->release();
    WaitUntil([&] { return std::ranges::all_of(icons, [](const Image* icon) { return bool(icon->sprite); }); }, 120);
    EXPECT_GT(held, std::int64_t(Icons * IconBytes) * 3 / 4);
    EXPECT_LT(held, std::int64_t(Icons * IconBytes) * 3 / 2);
}

}
