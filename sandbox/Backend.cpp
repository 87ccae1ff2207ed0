/*
 * Runs each request as one unit. Serve takes the mutex, wraps the request in a Call, opens a
 * transaction and lets the router pick the route. A Refusal or other exception becomes an error
 * reply, and the constructor fills the router once, before any request.
 */
#include "sandbox/Backend.h"

#include <fmt/chrono.h>

#include "sandbox/Data.h"
#include "sandbox/routes/Routes.h"

namespace sandbox {
namespace {

Reply ErrorReply(int status, const std::string& message) {
    constexpr int errorOccurred = 9999;
    return JsonReply({{"status", errorOccurred}, {"message", message}}, status);
}

}

Backend::Backend(const std::filesystem::path& dataFolder, const std::string& baseUrl)
    : world{Database(dataFolder), Configuration(baseUrl), baseUrl, ReadDataFile(settingsFile, baseUrl)} {
    AddSiteRoutes(router);
    AddUserRoutes(router);
    AddMiningRoutes(router);
    AddLedgerRoutes(router);
    AddPayoutRoutes(router);
    AddWheelRoutes(router);
    AddSeasonRoutes(router);
    AddInviteRoutes(router);
    AddTaskRoutes(router);
    AddCompletionRoutes(router);
    AddFeedRoutes(router);
}

Reply Backend::Serve(const ReceivedRequest& request) {
    std::lock_guard lock(mutex);
    Call call(world, request);
    Reply reply;
    try {
        Database::Transaction transaction(world.database);
        reply = router.Dispatch(call);
        // An exception from Dispatch skips this line, and the transaction's destructor then rolls
        // back before the catch block builds its reply.
        transaction.Commit();
    } catch (const Refusal& refusal) {
        reply = ErrorReply(refusal.status, refusal.message);
    } catch (const std::exception& error) {
        reply = ErrorReply(500, error.what());
    }
    // The date follows call.now, so a request that names its own device time gets that time back.
    reply.headers.emplace_back("Date", fmt::format("{:%a, %d %b %Y %H:%M:%S} GMT", fmt::gmtime(call.now)));
    return reply;
}

}
