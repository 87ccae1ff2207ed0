#include "engine/base/PerRun.h"

#include <deque>

inline namespace engine {
namespace {

std::deque<std::function<void()>>& Resets() {
    static std::deque<std::function<void()>> resets;
    return resets;
}

}

void CallAtEndOfEveryRun(std::function<void()> reset) {
    Resets().push_back(std::move(reset));
}

void ResetPerRunState() {
    // By index: a reset may be the first use of another such variable.
    for (std::size_t i = 0; i < Resets().size(); ++i) Resets()[i]();
}

}
