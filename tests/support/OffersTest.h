/*
 * Gives offer tests short ways to feed finished offers to the game, to replace the listed tasks
 * and to read what came of it. Input goes either straight into the controllers or through the back
 * end's configuration, while results are read from the rows on screen, the recorded platform calls
 * and the requests that the sandbox received. The static helpers reach into live controllers, so
 * the game must have been launched.
 */
#pragma once

#include "mining/economy/Coins.h"
#include "offers/OfferwallController.h"
#include "offers/ads/FyberController.h"
#include "offers/tasks/PreOfferwallController.h"
#include "offers/tasks/UIOfferEntry.h"
#include "offers/tasks/UIPreOfferwall.h"
#include "support/GameTest.h"
#include "ui/UIController.h"

// What the tests of offers, tasks, ads and feeds share.
class OffersTest : public GameTest {
protected:
    using Type = Tallowfen::PreOfferwallType;
    static constexpr int StartCoins = 20;
    static constexpr double Minute = 60, Hour = 3600;
    static constexpr auto Back = "UIPreOfferwall.ActionOnBackButtonTapped";
    static constexpr auto Collect = "UIOfferReward.ActionClose";

    static Tallowfen::OfferwallController& Intake() { return *Tallowfen::OfferwallController::Instance; }
    static Tallowfen::PreOfferwallController& Tasks() { return *Tallowfen::PreOfferwallController::Instance; }
    static Tallowfen::FyberController& Ads() { return *Tallowfen::FyberController::Instance; }
    static Tallowfen::UI::UIController& Ui() { return *Tallowfen::UI::UIController::Instance; }
    static int Coins() { return Tallowfen::Coins::GetCoins(); }

    // Hands the intake a list with these elements, which are JSON text.
    static void Receive(const std::string& elements) {
        // The text is set between the brackets as it is: two objects need a comma between them,
        // and an empty string gives an empty list.
        Intake().ReceivedFinishedOffers(Json::Parse(R"({"transactions":[)" + elements + "]}"));
    }
    static void Receive(const std::string& type, int amount) {
        // Built by the game's own generator, so the payload keeps the form that the controller
        // itself produces.
        Intake().ReceivedFinishedOffers(Tallowfen::PreOfferwallController::GeneratePayoutResponse(type, amount, ""));
    }

    // Makes the pre-offerwall one area with these tasks, as JSON text.
    void ListOnly(const std::string& tasks) {
        const std::string areas = R"([{"Heading":"PreOfferwall.Header.BestDeals","OfferwallTasks":[)" + tasks + "]}]";
        // Both platforms get the same areas, so the list does not depend on the platform in the
        // options. The areas go in as an argument, which keeps fmt from reading their braces as
        // fields.
        backEnd.OverrideConfiguration(
            fmt::format(R"({{"PreOfferwallOfferAreasAndroid":{0},"PreOfferwallOfferAreasIOS":{0}}})", areas));
    }

    void WaitForAds() {
        WaitUntil([] { return Ads().IsAnswered(Tallowfen::AdChoice::VideoElseInterstitial); });
    }
    void WatchVideo() {
        // Its appearance is awaited first, since its absence would also hold before it has begun.
        WaitUntil([this] { return Sees("Sample video"); });
        WaitUntil([this] { return !Sees("Sample video"); });
    }

    void OpenTaskList() { Tap("UIMainscreen.ActionOpenOfferwall"); }
    void TapRow(Type type) {
        const std::string row = "UIOfferEntry.ActionStartOffer:" + NameOf(type);
        WaitUntil([this] { return CanTap(Back); });
        DragTo(row);
        Wait(1);
        // Rows may have shifted during that second; if the row is still in reach, this drags
        // nothing.
        DragTo(row);
        Tap(row);
    }
    static Tallowfen::UI::UIOfferEntry* Row(Type type) {
        return Ui().panelOfferwall->Get<Tallowfen::UI::UIPreOfferwall>()->GetUiOfferEntryByType(type);
    }
    // The names of the headings and rows, from the top.
    static std::vector<std::string> ListedRows() {
        std::vector<std::string> names;
        for (const Node* row : Ui().panelOfferwall->Get<Tallowfen::UI::UIPreOfferwall>()->content->Children())
            names.push_back(row->name);
        return names;
    }

    std::vector<std::string> OpenedUrls() {
        std::vector<std::string> urls;
        for (const Json& call : Calls("Device", "OpenUrl")) urls.push_back(call.String("url"));
        return urls;
    }
    std::vector<std::string> TaskReports() {
        // Lets reports that are still on their way arrive before the requests are read.
        WaitForReplies();
        std::vector<std::string> bodies;
        for (const auto& request : backEnd.Requests("preofferwalls/tasks")) bodies.push_back(request.body);
        return bodies;
    }
};
