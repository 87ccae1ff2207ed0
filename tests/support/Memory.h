#pragma once

#include <malloc.h>

#include <cstdint>

// From AddressSanitizer; absent in a build without it.
extern "C" [[gnu::weak]] std::size_t __sanitizer_get_current_allocated_bytes();

// What the process holds on its heap now, freed memory not counted.
inline std::int64_t HeldBytes() {
    if (__sanitizer_get_current_allocated_bytes)
        return static_cast<std::int64_t>(__sanitizer_get_current_allocated_bytes());
    const struct mallinfo2 info = mallinfo2();
    return static_cast<std::int64_t>(info.uordblks + info.hblkhd);
}

constexpr std::int64_t Megabytes = 1 << 20;
