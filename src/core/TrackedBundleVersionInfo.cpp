#include "core/TrackedBundleVersionInfo.h"

namespace Tallowfen {

int TrackedBundleVersionInfo::DefaultComparison(const TrackedBundleVersionInfo* first,
                                                const TrackedBundleVersionInfo* second) {
    if (!first || !second) return (first != nullptr) - (second != nullptr);
    if (first->index < 0 && second->index < 0) return first->version.compare(second->version);
    return (first->index > second->index) - (first->index < second->index);
}

std::weak_ordering TrackedBundleVersionInfo::operator<=>(const TrackedBundleVersionInfo& other) const {
    return (*comparison)(this, &other) <=> 0;
}

std::weak_ordering TrackedBundleVersionInfo::operator<=>(const std::string& otherVersion) const {
    return TrackedBundleVersionInfo{version} <=> TrackedBundleVersionInfo{otherVersion};
}

}
