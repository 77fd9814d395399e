/*
 * Keeps a date as one count of ticks and works out calendar fields, text and zone offsets from it
 * on demand. New values pass through FromTicks, which holds the count in range, so the getters can
 * divide without checking it. Parsing checks the fields before it builds a date, whereas the
 * constructor and the arithmetic let them carry over. Moving between UTC and local time asks the
 * system's time zone for the offset at that date.
 */
#include "platform/DateTime.h"

#include <QRegularExpression>
#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>

namespace platform {

namespace {

constexpr std::int64_t DaysBeforeUnixEpoch = 719'162;
constexpr std::int64_t UnixEpochTicks = DaysBeforeUnixEpoch * TimeSpan::TicksPerDay;
// The last tick of 31 December 9999, as years 1 to 9999 hold 3,652,059 days.
constexpr std::int64_t MaxTicks = 3'652'059 * TimeSpan::TicksPerDay - 1;
constexpr int FractionDigits = 7;

// Ticks are not negative, so the division rounds down to the day. Tick 0 gives day -719,162, which
// is 1 January of year 1.
std::chrono::year_month_day Civil(std::int64_t ticks)
{
    return std::chrono::sys_days(std::chrono::days(ticks / TimeSpan::TicksPerDay - DaysBeforeUnixEpoch));
}

/// How far local time is ahead of UTC at that instant.
std::int64_t OffsetAt(std::int64_t utcTicks)
{
    const std::time_t instant = (utcTicks - UnixEpochTicks) / TimeSpan::TicksPerSecond;
    std::tm local{};
    localtime_r(&instant, &local);
    // The text form has no place for the odd seconds of old local mean times.
    return local.tm_gmtoff / 60 * TimeSpan::TicksPerMinute;
}

// The offset depends on the UTC instant, which is not known yet. The local reading first stands in
// for it, and the offset found that way leads to a closer instant to ask about: at +02:00, a
// reading of 12:00 is looked up as 12:00 UTC and then as 10:00 UTC.
std::int64_t OffsetOfLocal(std::int64_t localTicks)
{
    return OffsetAt(localTicks - OffsetAt(localTicks));
}

}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind)
{
    namespace chrono = std::chrono;
    // Months are counted from year 0, so month 13 of 2023 is 2023 * 12 + 12 = 24,288, which
    // divides into January 2024. The upper bound is January 10000, one past the range, which
    // FromTicks then pulls back to the last tick.
    const auto months = std::clamp<std::int64_t>(std::int64_t{year} * 12 + month - 1, 12, std::int64_t{10'000} * 12);
    const chrono::sys_days first = chrono::year(static_cast<int>(months / 12)) / static_cast<int>(months % 12 + 1) / 1;
    *this = FromTicks(UnixEpochTicks + first.time_since_epoch().count() * TimeSpan::TicksPerDay, kind)
                .AddSeconds((((day - 1.0) * 24 + hour) * 60 + minute) * 60 + second);
}

DateTime DateTime::FromTicks(std::int64_t ticks, DateTimeKind kind)
{
    DateTime date;
    date._ticks = std::clamp<std::int64_t>(ticks, 0, MaxTicks);
    date._kind = kind;
    return date;
}

DateTime DateTime::FromUnixMilliseconds(std::int64_t milliseconds)
{
    // Going through AddSeconds clamps a huge count where multiplying it into ticks could overflow.
    return FromTicks(UnixEpochTicks, DateTimeKind::Utc).AddSeconds(static_cast<double>(milliseconds) / 1000);
}

std::optional<DateTime> DateTime::ParseIso(std::string_view text)
{
    static const QRegularExpression form(
        R"(^(\d{4})-(\d\d)-(\d\d)(?:T(\d\d):(\d\d):(\d\d)(?:\.(\d+))?(?:(Z)|([+-])(\d\d):?(\d\d))?)?\z)");
    enum { Year = 1, Month, Day, Hour, Minute, Second, Fraction, Zulu, Sign, OffsetHours, OffsetMinutes };
    const auto match = form.match(QString::fromUtf8(text.data(), std::ssize(text)));
    const auto field = [&match](int group) { return match.captured(group).toInt(); };
    // A group that took no part reads as 0, so text that does not match fails on the year. The
    // month is checked before DaysInMonth needs it.
    if (field(Year) < 1 || field(Month) < 1 || field(Month) > 12 || field(Day) < 1 ||
        field(Day) > DaysInMonth(field(Year), field(Month)) || field(Hour) > 23 || field(Minute) > 59 ||
        field(Second) > 59)
        return std::nullopt;

    // The fraction is padded or cut to seven digits, which makes it a number of ticks: "5" becomes
    // 5000000, half a second, and a missing one becomes 0.
    const auto ticks =
        DateTime(field(Year), field(Month), field(Day), field(Hour), field(Minute), field(Second)).Ticks() +
        match.captured(Fraction).leftJustified(FractionDigits, '0', true).toInt();
    if (match.capturedLength(Sign) == 0)
        return FromTicks(ticks, match.capturedLength(Zulu) > 0 ? DateTimeKind::Utc : DateTimeKind::Unspecified);
    const auto offset = (field(OffsetHours) * 60 + field(OffsetMinutes)) * TimeSpan::TicksPerMinute;
    // A positive offset is ahead of UTC, so it is taken away: 12:00+02:00 is 10:00 UTC.
    return FromTicks(match.captured(Sign) == "+" ? ticks - offset : ticks + offset, DateTimeKind::Utc).ToLocal();
}

std::optional<DateTime> DateTime::ParseSortable(std::string_view text)
{
    const auto date = ParseIso(text);
    // Writing the date back and comparing rejects the other forms ParseIso accepts, such as a bare
    // date, a fraction or an offset.
    return date && date->ToSortable() == text ? date : std::nullopt;
}

int DateTime::DaysInMonth(int year, int month)
{
    return static_cast<int>(static_cast<unsigned>((std::chrono::year(year) / month / std::chrono::last).day()));
}

int DateTime::Year() const
{
    return static_cast<int>(Civil(_ticks).year());
}

int DateTime::Month() const
{
    return static_cast<int>(static_cast<unsigned>(Civil(_ticks).month()));
}

int DateTime::Day() const
{
    return static_cast<int>(static_cast<unsigned>(Civil(_ticks).day()));
}

int DateTime::DayOfWeek() const
{
    return static_cast<int>(std::chrono::weekday(Civil(_ticks)).c_encoding());
}

std::int64_t DateTime::ToUnixSeconds() const
{
    // The part of a second is dropped toward zero, so half a second before 1970 also gives 0.
    return (ToUtc()._ticks - UnixEpochTicks) / TimeSpan::TicksPerSecond;
}

DateTime DateTime::AddSeconds(double seconds) const
{
    // Whole milliseconds, which a double holds exactly over the whole range.
    constexpr auto TicksPerMillisecond = TimeSpan::TicksPerSecond / 1000;
    // The length of the whole range. A longer step would end at the same edge, and the sum below
    // stays within 64 bits.
    constexpr auto LongestMilliseconds = MaxTicks / TicksPerMillisecond + 1;
    constexpr auto Longest = static_cast<double>(LongestMilliseconds);
    // NaN would pass through the clamp and has no defined rounding, so it counts as no step.
    const double milliseconds = std::isnan(seconds) ? 0 : std::clamp(seconds * 1000, -Longest, Longest);
    return FromTicks(_ticks + std::llround(milliseconds) * TicksPerMillisecond, _kind);
}

DateTime DateTime::AddMonths(int months) const
{
    // Splitting off whole years keeps the month sum small, and the constructor carries the rest:
    // November plus 3 is month 14, next February. Starting from day 1 stops a long day from
    // spilling into the month after, so 31 January 2024 plus one month gives 29 February.
    const DateTime first(Year() + months / 12, Month() + months % 12, 1);
    const int day = std::min(Day(), DaysInMonth(first.Year(), first.Month()));
    return FromTicks(first.AddDays(day - 1).Ticks() + TimeOfDay().Ticks, _kind);
}

DateTime DateTime::ToLocal() const
{
    return _kind == DateTimeKind::Local ? *this : FromTicks(_ticks + OffsetAt(_ticks), DateTimeKind::Local);
}

DateTime DateTime::ToUtc() const
{
    return _kind == DateTimeKind::Utc ? *this : FromTicks(_ticks - OffsetOfLocal(_ticks), DateTimeKind::Utc);
}

std::string DateTime::ToIso() const
{
    auto text = ToSortable();
    if (const auto fraction = _ticks % TimeSpan::TicksPerSecond; fraction != 0) {
        text += fmt::format(".{:0{}}", fraction, FractionDigits);
        // The fraction is not zero, so a digit remains after the point: .5000000 becomes .5.
        text.erase(text.find_last_not_of('0') + 1);
    }
    if (_kind == DateTimeKind::Utc)
        text += 'Z';
    if (_kind == DateTimeKind::Local) {
        const auto minutes = OffsetOfLocal(_ticks) / TimeSpan::TicksPerMinute;
        // The sign comes from the total, so -30 minutes still reads as -00:30.
        text += fmt::format("{}{:02}:{:02}", minutes < 0 ? '-' : '+', std::abs(minutes) / 60, std::abs(minutes) % 60);
    }
    return text;
}

std::string DateTime::ToSortable() const
{
    const auto time = TimeOfDay();
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", Year(), Month(), Day(), time.Hours(), time.Minutes(),
                       time.Seconds());
}

}
