/*
 * Packs bits into an int; GetNumeral cuts out a range and leaves the packing and the length check
 * to ToNumeral.
 */
#include "core/Extension.h"

#include <algorithm>
#include <cstdint>

#include "engine/base/Log.h"

namespace Tallowfen {
namespace {

constexpr int MaxBits = 32;

}

int Extension::ToNumeral(const std::vector<bool>* bits) {
    if (!bits || bits->size() > MaxBits) {
        Log::Error(bits ? "must be at most 32 bits long." : "array is nothing.");
        return 0;
    }
    // Unsigned, so that bit 31 can be set too; 32 set bits come back as -1. The bits 1, 0, 1 give
    // 1 + 4 = 5.
    std::uint32_t number = 0;
    for (std::size_t i = 0; i < bits->size(); ++i) number |= std::uint32_t{(*bits)[i]} << i;
    return static_cast<int>(number);
}

int Extension::GetNumeral(const std::vector<bool>& bits, int startIndex, int bitLength) {
    // One bit too many is enough to be refused.
    std::vector<bool> part(std::clamp(bitLength, 0, MaxBits + 1));
    for (std::int64_t k = 0; k < std::ssize(part); ++k) {
        const std::int64_t source = startIndex + k;
        part[k] = source >= 0 && source < std::ssize(bits) && bits[source];
    }
    return ToNumeral(&part);
}

}
