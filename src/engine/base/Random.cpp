/*
 * Draws numbers from one shared generator, seeded by the system until Seed restarts it with a
 * known sequence.
 */
#include "engine/base/Random.h"

#include <random>

inline namespace engine {
namespace {

std::mt19937_64& Generator() {
    static std::mt19937_64 generator(std::random_device{}());
    return generator;
}

}

void Random::Seed(std::uint64_t seed) {
    Generator().seed(seed);
}

int Random::Range(int min, int max) {
    return max > min ? std::uniform_int_distribution(min, max - 1)(Generator()) : min;
}

float Random::Range(float min, float max) {
    constexpr int Steps = 1 << 24;
    // The extra step lets share reach exactly 1, so max itself can come up.
    const double share = static_cast<double>(Range(0, Steps + 1)) / Steps;
    return static_cast<float>(min + (double{max} - min) * share);
}

}
