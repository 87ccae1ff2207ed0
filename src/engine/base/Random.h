#pragma once

#include <cstdint>
#include <iterator>

inline namespace engine {

// The only source of chance, so that a test can own it.
class Random {
public:
    static void Seed(std::uint64_t seed);

    // From [min, max); min itself when the range is empty.
    static int Range(int min, int max);
    // From [min, max].
    static float Range(float min, float max);
    static float Value() { return Range(0.0f, 1.0f); }

    // One element of a list that is not empty.
    template <class List>
    static auto Pick(const List& list) {
        return *std::next(std::begin(list), Range(0, static_cast<int>(std::size(list))));
    }
};

}
