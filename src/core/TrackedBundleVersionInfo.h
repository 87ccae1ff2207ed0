#pragma once

#include <compare>
#include <functional>
#include <string>

#include "engine/base/PerRun.h"

namespace Tallowfen {

// One released version, and its place in the history.
struct TrackedBundleVersionInfo {
    // Below, at or above zero as the first is older, the same or newer. Either may be null.
    using Comparison = std::function<int(const TrackedBundleVersionInfo*, const TrackedBundleVersionInfo*)>;
    static constexpr const char* UndefinedVersionString = "_undefined";

    // A missing record comes first. Two that have no place in the history go by their texts, all others by place.
    static int DefaultComparison(const TrackedBundleVersionInfo* first, const TrackedBundleVersionInfo* second);
    static inline PerRun<Comparison> comparison{Comparison(DefaultComparison)};

    std::string version = UndefinedVersionString;
    int index = -1;

    std::weak_ordering operator<=>(const TrackedBundleVersionInfo& other) const;
    bool operator==(const TrackedBundleVersionInfo& other) const { return std::is_eq(*this <=> other); }
    // A plain text has no place in the history, so only the texts are compared.
    std::weak_ordering operator<=>(const std::string& otherVersion) const;
    bool operator==(const std::string& otherVersion) const { return std::is_eq(*this <=> otherVersion); }
};

}
