#include "core/Helpers.h"
#include "core/TimeController.h"

namespace Tallowfen {
namespace {

struct SpanParts {
    int days, hours, minutes, seconds;
};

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

bool Helpers::IsAtLeastOneDayLater(DateTime older, DateTime newer) {
    return StartOfDay(newer) > StartOfDay(older);
}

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
    if (!shrinking || d > 0) return fmt::format("{:02}:{:02}:{:02}:{:02}", d, h, m, s);
    if (h > 0) return fmt::format("{:02}:{:02}:{:02}", h, m, s);
    return fmt::format("{:02}:{:02}", m, s);
}

std::string Helpers::GetTimerFromTimeSpawn(TimeSpan timeSpan) {
    const auto [d, h, m, s] = PartsOf(timeSpan);
    if (d > 0) return fmt::format("{:02}d {:02}h {:02}m {:02}s ", d, h, m, s);
    if (h > 0) return fmt::format("{:02}h {:02}m {:02}s", h, m, s);
    if (m > 0) return fmt::format("{:02}m {:02}s", m, s);
    return fmt::format("{:02}s", s);
}

std::string Helpers::AddLeadingZero(int number) {
    return fmt::format("{}{}", number > 9 ? "" : "0", number);
}

std::string Helpers::GetShortTimeSpanStringFromSeconds(TimeSpan timeSpan, bool withSeconds) {
    const auto [d, h, m, s] = PartsOf(timeSpan);
    if (d > 0) return fmt::format("{}d {}h", d, h);
    if (h > 0) return fmt::format("{}h {}m", h, m);
    if (!withSeconds) return fmt::format("{}m ", std::max(m, 1));
    return m > 0 ? fmt::format("{}m {}s", m, s) : fmt::format("{}s", s);
}

std::string Helpers::GetTimeStringFromSeconds(int seconds, bool showZeros) {
    const auto [d, h, m, s] = PartsOf(std::chrono::seconds(seconds));
    if (d > 0) return fmt::format("{}d {}", d, showZeros && h == 0 ? "0h" : "");
    if (h > 0) return m > 0 || showZeros ? fmt::format("{}h {}m", h, m) : fmt::format("{}h ", h);
    if (m > 0) return s > 0 || showZeros ? fmt::format("{}m {}s", m, s) : fmt::format("{}m ", m);
    return fmt::format("{}s", s);
}

std::string Helpers::GetShortTimeStringFromSeconds(int seconds, bool /*showZeros*/) {
    const auto [d, h, m, s] = PartsOf(std::chrono::seconds(seconds));
    if (d > 0) return fmt::format("{}d ", d + 1);
    if (h > 0) return fmt::format("{}h ", h + 1);
    return m > 0 ? fmt::format("{}m ", m) : fmt::format("{}s", s);
}

std::string Helpers::GetDurationAsString(int sec) {
    const auto [d, h, m, s] = PartsOf(std::chrono::abs(std::chrono::seconds(sec)));
    return fmt::format("{}{}{:02}:{:02}:{:02}", sec < 0 ? "-" : "", d > 0 ? fmt::format("{}.", d) : "", h, m, s);
}

}
