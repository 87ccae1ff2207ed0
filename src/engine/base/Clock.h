#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

inline namespace engine {

using namespace std::chrono_literals;

// Times count in ticks of 100 ns, as the save does. All date-times are UTC.
using TimeSpan = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
using DateTime = std::chrono::sys_time<TimeSpan>;

// Years 1 to 9999. The conversions below stop at these, so adding any converted span to any of them cannot overflow.
inline constexpr DateTime EarliestTime{std::chrono::seconds(-62'135'596'800)};
inline constexpr DateTime LatestTime{std::chrono::seconds(253'402'300'799)};

TimeSpan FromSeconds(double seconds);
double TotalSeconds(TimeSpan span);
DateTime FromUnixSeconds(std::int64_t seconds);
std::int64_t ToUnixSeconds(DateTime time);
// Ticks count from the start of year 1.
DateTime FromTicks(std::int64_t ticks);
std::int64_t ToTicks(DateTime time);

DateTime StartOfDay(DateTime time);
std::chrono::year_month_day CalendarDate(DateTime time);
// The pattern is strftime's, in the C locale. Parsing must use up the whole text.
std::string FormatTime(DateTime time, const char* pattern = "%Y-%m-%d %H:%M:%S");
std::optional<DateTime> ParseTime(std::string_view text, const char* pattern);

// The only source of time, so that a test can own it.
class Clock {
public:
    // The device's clock, and how far its time zone is ahead of UTC.
    static DateTime UtcNow();
    static TimeSpan UtcOffset();

    // Seconds since the last frame, and the sum of them since the start. Neither counts time in the background.
    static float DeltaTime();
    static double Elapsed();

    // From now on the device's clock moves only with the frames and with Skip.
    static void Simulate(DateTime start);
    static void Skip(TimeSpan span);
    static void BeginFrame(double seconds);
};

}
