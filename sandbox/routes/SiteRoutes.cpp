// What lies outside the back end proper: the configuration host, the time source, the IP echo and the web pages.

#include "sandbox/routes/Routes.h"

namespace sandbox {
namespace {

const std::map<std::string, std::string> pageTitles = {
    {"terms", "Terms and conditions"},
    {"privacy", "Privacy policy"},
    {"impressum", "Imprint"},
    {"help", "Support"},
    {"community", "Community"},
    {"store", "Store page"},
    {"raffle", "Conditions of participation"},
};

Reply WebPage(Call& call) {
    const auto page = pageTitles.find(call.path[1]);
    if (page == pageTitles.end()) throw Refusal{400, "There is no such page"};
    return PageReply(page->second,
                     "This is a sample page of the Tallowfen sandbox. The sandbox runs on this computer, keeps its "
                     "data here and pays no real money.");
}

}

void AddSiteRoutes(Router& router) {
    router.Get("storage/cp/*", [](Call& call) { return Reply{.body = call.world.configuration.Document()}; });
    // Every reply carries the time in its Date header.
    router.Get("time", [](Call& call) { return JsonReply({{"now", call.now}}); });
    router.Get("ip", [](Call&) {
        return Reply{.body = "<html><body>Your address: 127.0.0.1</body></html>", .contentType = "text/html"};
    });
    router.Get("pages/*", WebPage);
}

}
