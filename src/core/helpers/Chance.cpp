#include <numbers>
#include <numeric>
#include <random>

#include "core/DebugController.h"
#include "core/Helpers.h"

namespace Tallowfen {

int Helpers::PickIndex(std::size_t memberCount, std::vector<int> probabilities) {
    if (memberCount != probabilities.size()) {
        DebugController::LogWarning("Length of members and probabilities has to be equal!");
        return -1;
    }
    const bool anyNegative = std::ranges::any_of(probabilities, [](int percent) { return percent < 0; });
    if (anyNegative || std::accumulate(probabilities.begin(), probabilities.end(), std::int64_t{0}) != 100) {
        DebugController::LogWarning("Sum of probabilities has to be 100!");
        return -1;
    }
    std::partial_sum(probabilities.begin(), probabilities.end(), probabilities.begin());
    return static_cast<int>(std::ranges::upper_bound(probabilities, Random::Range(0, 100)) - probabilities.begin());
}

std::optional<std::vector<int>> Helpers::GetIndexOfNRandomMembers(int listSize, int amountToPick, int seed) {
    if (listSize < amountToPick) return std::nullopt;

    std::vector<int> candidates(std::max(listSize, 0));
    std::iota(candidates.begin(), candidates.end(), 0);
    const double share = std::mt19937(seed)() / (std::mt19937::max() + 1.0);
    std::vector<int> picked;
    while (std::ssize(picked) < amountToPick) {
        const auto candidate = candidates.begin() + static_cast<int>(share * static_cast<double>(candidates.size()));
        picked.push_back(*candidate);
        candidates.erase(candidate);
    }
    return picked;
}

// The first draw places a window as wide as the chance, and the second has to hit it.
bool Helpers::RollTwoFaceDiceWithChance(float chanceForSideA) {
    const float low = std::max(std::min(Random::Value() - chanceForSideA / 2, 1 - chanceForSideA), 0.0f);
    const float draw = Random::Value();
    return draw >= low && draw <= low + chanceForSideA;
}

Vec2 Helpers::GetRandomPointInAnnulus(float rOut, float rIn) {
    const float angle = 2 * std::numbers::pi_v<float> * Random::Value();
    const float sum = Random::Value() + Random::Value();
    float radius = sum <= 1 ? sum : 2 - sum;
    if (rOut > 0 && rIn / rOut > radius) radius = rIn / rOut + (rOut - rIn) / rIn * radius;
    return radius * Vec2(std::cos(angle), std::sin(angle));
}

}
