/*
 * Splits and compares times, and turns time spans into short texts for display. The countdown
 * texts take their days, hours, minutes and seconds from PartsOf and are then written by Compose
 * into one of two buffers that all calls share, so two threads must not build such texts at once.
 * AddLeadingZero and GetDurationAsString format on their own and leave the buffers alone.
 */
#include <fmt/format.h>

#include "core/Helpers.h"
#include "core/TimeController.h"

namespace Tallowfen {
namespace {

// Countdowns are rebuilt every second, so their texts are put together in buffers that are kept.
fmt::basic_memory_buffer<char, 50> timeString;
fmt::basic_memory_buffer<char, 8> timerString;

// Clearing a buffer keeps its memory, so repeated calls need not allocate it again. The returned
// string is a copy and stays valid when the next call overwrites the buffer.
template <class Buffer, class... Parts>
std::string Compose(Buffer& buffer, fmt::format_string<Parts...> pattern, Parts&&... parts) {
    buffer.clear();
    fmt::format_to(fmt::appender(buffer), pattern, std::forward<Parts>(parts)...);
    return fmt::to_string(buffer);
}

struct SpanParts {
    int days, hours, minutes, seconds;
};

// Fractions of a second are cut off and a negative span counts as zero, so an expired countdown
// stays at 0. Days are not capped, while the other parts wrap: 93784 seconds give 1 day, 2 hours,
// 3 minutes and 4 seconds.
SpanParts PartsOf(TimeSpan span) {
    const std::int64_t total = std::max<std::int64_t>(span / 1s, 0);
    return {int(total / 86400), int(total / 3600 % 24), int(total / 60 % 60), int(total % 60)};
}

}

DateTime Helpers::TimeFromUnixTimestamp(std::int64_t unixTimestamp) {
    return FromUnixSeconds(unixTimestamp);
}

int Helpers::UnixTimestampFromDateTime(DateTime dateTime) {
    return Saturate(dateTime.time_since_epoch() / 1s);
}

bool Helpers::IsAtLeastOneDayLater(DateTime older) {
    return IsAtLeastOneDayLater(older, TimeController::GetServerOrLocalUtcTime());
}

// Compares calendar days, not elapsed time: from 23:59 to 00:01 is a day later, though only two
// minutes have passed.
bool Helpers::IsAtLeastOneDayLater(DateTime older, DateTime newer) {
    return StartOfDay(newer) > StartOfDay(older);
}

// True for any earlier month, not just the one directly before. The year is compared first, so
// December 2023 comes before January 2024.
bool Helpers::IsLastMonth(DateTime older, DateTime newer) {
    const auto olderDate = CalendarDate(older), newerDate = CalendarDate(newer);
    return olderDate.year() / olderDate.month() < newerDate.year() / newerDate.month();
}

bool Helpers::IsTheNextDayOrLater(DateTime toBeVerified, DateTime referenceDate) {
    const TimeSpan difference = toBeVerified - referenceDate;
    return difference >= 24h || difference <= -48h;
}

std::string Helpers::GetTimerString(TimeSpan timeSpan, bool shrinking) {
    const auto [d, h, m, s] = PartsOf(timeSpan);
    // A sale of one day opens at exactly a day left. It reads 24:00:00 and goes on down in the same form, rather
    // than showing a day part for its first second alone.
    const bool isWholeDay = d == 1 && h == 0 && m == 0 && s == 0;
    if (!shrinking || (d > 0 && !isWholeDay)) return Compose(timerString, "{:02}:{:02}:{:02}:{:02}", d, h, m, s);
    // Days are nonzero here only for the whole day, where 1 * 24 + 0 gives the 24. One second
    // later the same pattern reads 23:59:59, and below an hour the hours are dropped.
    if (isWholeDay || h > 0) return Compose(timerString, "{:02}:{:02}:{:02}", d * 24 + h, m, s);
    return Compose(timerString, "{:02}:{:02}", m, s);
}

std::string Helpers::GetTimerFromTimeSpawn(TimeSpan timeSpan) {
    const auto [d, h, m, s] = PartsOf(timeSpan);
    if (d > 0) return Compose(timeString, "{:02}d {:02}h {:02}m {:02}s ", d, h, m, s);
    if (h > 0) return Compose(timeString, "{:02}h {:02}m {:02}s", h, m, s);
    if (m > 0) return Compose(timeString, "{:02}m {:02}s", m, s);
    return Compose(timeString, "{:02}s", s);
}

std::string Helpers::AddLeadingZero(int number) {
    return fmt::format("{}{}", number > 9 ? "" : "0", number);
}

std::string Helpers::GetShortTimeSpanStringFromSeconds(TimeSpan timeSpan, bool withSeconds) {
    const auto [d, h, m, s] = PartsOf(timeSpan);
    if (d > 0) return Compose(timeString, "{}d {}h", d, h);
    if (h > 0) return Compose(timeString, "{}h {}m", h, m);
    // Without seconds, anything under a minute still reads 1m, so a running countdown does not
    // show 0m.
    if (!withSeconds) return Compose(timeString, "{}m ", std::max(m, 1));
    return m > 0 ? Compose(timeString, "{}m {}s", m, s) : Compose(timeString, "{}s", s);
}

std::string Helpers::GetTimeStringFromSeconds(int seconds, bool showZeros) {
    const auto [d, h, m, s] = PartsOf(std::chrono::seconds(seconds));
    if (d > 0) return Compose(timeString, "{}d {}", d, showZeros && h == 0 ? "0h" : "");
    if (h > 0) return m > 0 || showZeros ? Compose(timeString, "{}h {}m", h, m) : Compose(timeString, "{}h ", h);
    if (m > 0) return s > 0 || showZeros ? Compose(timeString, "{}m {}s", m, s) : Compose(timeString, "{}m ", m);
    return Compose(timeString, "{}s", s);
}

std::string Helpers::GetShortTimeStringFromSeconds(int seconds, bool /*showZeros*/) {
    const auto [d, h, m, s] = PartsOf(std::chrono::seconds(seconds));
    if (d > 0) return Compose(timeString, "{}d ", d + 1);
    if (h > 0) return Compose(timeString, "{}h ", h + 1);
    return m > 0 ? Compose(timeString, "{}m ", m) : Compose(timeString, "{}s", s);
}

std::string Helpers::GetDurationAsString(int sec) {
    // PartsOf would turn a negative span into zero, so the sign is taken off here and put back as
    // text: -90061 gives -1.01:01:01. The conversion to chrono seconds comes before abs because
    // the smallest int has no positive counterpart.
    const auto [d, h, m, s] = PartsOf(std::chrono::abs(std::chrono::seconds(sec)));
    return fmt::format("{}{}{:02}:{:02}:{:02}", sec < 0 ? "-" : "", d > 0 ? fmt::format("{}.", d) : "", h, m, s);
}

}
