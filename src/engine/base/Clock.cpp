/*
 * Converts between ticks, seconds, calendar dates and text, and keeps the run's frame time.
 * BeginFrame records the frame's length and, if Simulate has set a time, moves that time on
 * through Skip; otherwise UtcNow reads the system clock.
 */
#include "engine/base/Clock.h"

#include <array>
#include <ctime>

#include "engine/base/Math.h"
#include "engine/base/PerRun.h"

inline namespace engine {
namespace {

using std::chrono::days;
using std::chrono::floor;
using std::chrono::seconds;

constexpr TimeSpan LongestSpan = LatestTime - EarliestTime;

struct ClockState {
    std::optional<DateTime> simulated;
    double delta = 0, elapsed = 0;
};
PerRun<ClockState> state;

}

TimeSpan FromSeconds(double value) {
    // Rounds to the nearest tick, so 0.00000016 s, or 1.6 ticks, becomes 2. Saturate runs first
    // because converting NaN or a huge double to an integer is undefined.
    const TimeSpan span(Saturate<std::int64_t>(std::round(value * TimeSpan::period::den)));
    return std::clamp(span, -LongestSpan, LongestSpan);
}

double TotalSeconds(TimeSpan span) {
    return std::chrono::duration<double>(span).count();
}

DateTime FromUnixSeconds(std::int64_t value) {
    // Clamped while still in seconds; turning an extreme count into ticks would overflow.
    return DateTime(seconds(std::clamp(value, ToUnixSeconds(EarliestTime), ToUnixSeconds(LatestTime))));
}

std::int64_t ToUnixSeconds(DateTime time) {
    // Floor, not truncation, keeps times before 1970 in order: half a second before it gives -1,
    // not 0.
    return floor<seconds>(time).time_since_epoch().count();
}

DateTime FromTicks(std::int64_t ticks) {
    return EarliestTime + std::clamp(TimeSpan(ticks), TimeSpan::zero(), LongestSpan);
}

std::int64_t ToTicks(DateTime time) {
    return (time - EarliestTime).count();
}

DateTime StartOfDay(DateTime time) {
    return floor<days>(time);
}

std::chrono::year_month_day CalendarDate(DateTime time) {
    return floor<days>(time);
}

std::string FormatTime(DateTime time, const char* pattern) {
    const std::time_t unixTime = ToUnixSeconds(time);
    std::tm parts{};
    gmtime_r(&unixTime, &parts);
    std::array<char, 128> text{};
    // strftime returns 0 when the result does not fit the array, which gives an empty string.
    return {text.data(), std::strftime(text.data(), text.size(), pattern, &parts)};
}

std::optional<DateTime> ParseTime(std::string_view text, const char* pattern) {
    const std::string terminated(text);
    // strptime leaves alone what the pattern does not name, so a pattern without a day means the
    // first of the month.
    std::tm parts{.tm_mday = 1};
    // A null result for a mismatch differs from the end pointer too, so one test covers both
    // failures.
    if (strptime(terminated.c_str(), pattern, &parts) != terminated.c_str() + terminated.size()) return std::nullopt;
    const int day = parts.tm_mday;
    const std::time_t unixTime = timegm(&parts);
    // timegm turns the 31st of February into a day in March.
    if (parts.tm_mday != day) return std::nullopt;
    return FromUnixSeconds(unixTime);
}

DateTime Clock::UtcNow() {
    return state->simulated ? *state->simulated : floor<TimeSpan>(std::chrono::system_clock::now());
}

TimeSpan Clock::UtcOffset() {
    // Simulated time has no zone offset, so results do not depend on the machine's time zone.
    if (state->simulated) return {};
    const std::time_t now = ToUnixSeconds(UtcNow());
    std::tm parts{};
    localtime_r(&now, &parts);
    return seconds(parts.tm_gmtoff);
}

float Clock::DeltaTime() {
    return static_cast<float>(state->delta);
}

double Clock::Elapsed() {
    return state->elapsed;
}

void Clock::Simulate(DateTime start) {
    state->simulated = start;
}

void Clock::Skip(TimeSpan span) {
    if (state->simulated) state->simulated = std::clamp(*state->simulated + span, EarliestTime, LatestTime);
}

// Skip needs the old elapsed time, so the sum is updated last. Rounded singly, a thirtieth is
// 333,333 ticks, and thirty of them fall 10 ticks short of a second.
void Clock::BeginFrame(double delta) {
    // Rounding the sum, not each step, keeps thirty frames of a thirtieth exactly one second.
    Skip(FromSeconds(state->elapsed + delta) - FromSeconds(state->elapsed));
    state->delta = delta;
    state->elapsed += delta;
}

}
