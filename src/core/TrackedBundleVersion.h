#pragma once

#include <vector>

#include "core/TrackedBundleVersionInfo.h"

namespace Tallowfen {

// The versions released so far. A new build adds its own at the end of the history, which makes it the current one.
class TrackedBundleVersion {
public:
    static constexpr const char* bundleIdentifier = "de.quillory.tallowfen";
    static constexpr int CurrentAndroidBundleVersionCode = 1905271039;
    static inline const TrackedBundleVersionInfo Version_1_8_5{"1.8.5", 0};
    static inline const TrackedBundleVersionInfo Version_1_8_6{"1.8.6", 1};

    static const TrackedBundleVersion& Instance() {
        static const TrackedBundleVersion instance;
        return instance;
    }
    static const TrackedBundleVersionInfo& Current() { return Instance().current; }

    std::vector<TrackedBundleVersionInfo> history{Version_1_8_5, Version_1_8_6};
    TrackedBundleVersionInfo current = history.back();
};

}
