#pragma once

#include <mutex>

#include "sandbox/Router.h"

namespace sandbox {

// The routes and their data. Requests are served one at a time, each changing the data wholly or not at all.
class Backend {
public:
    Backend(const std::filesystem::path& dataFolder, const std::string& baseUrl);

    Reply Serve(const ReceivedRequest& request);

    // Runs `action` on the world between two requests.
    template <class Action>
    auto Exclusively(Action action) {
        std::lock_guard lock(mutex);
        return action(world);
    }

private:
    std::mutex mutex;
    World world;
    Router router;
};

}
