#pragma once

#include <vector>

namespace Tallowfen {

// Bit arrays as numbers; the first bit is the least significant.
class Extension {
public:
    // 0, with an error in the log, without an array or for more than 32 bits.
    static int ToNumeral(const std::vector<bool>* bits);
    // Bits outside the array read as 0.
    static int GetNumeral(const std::vector<bool>& bits, int startIndex, int bitLength);
};

}
