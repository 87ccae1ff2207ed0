#pragma once

#include <time.h>

#include <chrono>

// The processor time that this thread, or the whole process, has spent so far. It counts the work done and not the
// waits for a turn on a busy machine, so a bound on the cost of some work holds however loaded the machine is.
inline std::chrono::nanoseconds ThreadProcessorTime() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

inline std::chrono::nanoseconds ProcessProcessorTime() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}
