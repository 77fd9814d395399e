#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// A length of time in ticks of 100 ns.
struct TimeSpan {
    static constexpr std::int64_t TicksPerSecond = 10'000'000;
    static constexpr std::int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr std::int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr std::int64_t TicksPerDay = 24 * TicksPerHour;

    double TotalSeconds() const { return static_cast<double>(Ticks) / TicksPerSecond; }
    double TotalMinutes() const { return static_cast<double>(Ticks) / TicksPerMinute; }
    double TotalHours() const { return static_cast<double>(Ticks) / TicksPerHour; }
    double TotalDays() const { return static_cast<double>(Ticks) / TicksPerDay; }

    /// The whole days, truncated toward zero, and the parts that are left over.
    int Days() const { return static_cast<int>(Ticks / TicksPerDay); }
    int Hours() const { return static_cast<int>(Ticks / TicksPerHour % 24); }
    int Minutes() const { return static_cast<int>(Ticks / TicksPerMinute % 60); }
    int Seconds() const { return static_cast<int>(Ticks / TicksPerSecond % 60); }

    auto operator<=>(const TimeSpan&) const = default;

    std::int64_t Ticks = 0;
};

enum class DateTimeKind { Unspecified, Utc, Local };

/// A clock reading in ticks since 1 January of year 1. Comparing and subtracting ignore the kind.
/// Arithmetic stops at the ends of the range, years 1 and 9999.
class DateTime {
public:
    /// The minimum date, which stands for never.
    DateTime() = default;
    /// A field beyond its range carries over, so month 13 is next January.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
             DateTimeKind kind = DateTimeKind::Unspecified);

    static DateTime FromTicks(std::int64_t ticks, DateTimeKind kind);
    static DateTime FromUnixMilliseconds(std::int64_t milliseconds);
    /// With "Z" the result is UTC; with an offset, the local time of that instant.
    static std::optional<DateTime> ParseIso(std::string_view text);
    /// Only "yyyy-MM-ddTHH:mm:ss".
    static std::optional<DateTime> ParseSortable(std::string_view text);
    static int DaysInMonth(int year, int month);

    std::int64_t Ticks() const { return _ticks; }
    DateTimeKind Kind() const { return _kind; }
    bool IsMin() const { return _ticks == 0; }
    int Year() const;
    int Month() const;
    int Day() const;
    /// Sunday is 0.
    int DayOfWeek() const;
    TimeSpan TimeOfDay() const { return {_ticks % TimeSpan::TicksPerDay}; }
    /// The midnight that began its day.
    DateTime Date() const { return FromTicks(_ticks - TimeOfDay().Ticks, _kind); }
    std::int64_t ToUnixSeconds() const;

    DateTime AddSeconds(double seconds) const;
    DateTime AddMinutes(double minutes) const { return AddSeconds(minutes * 60); }
    DateTime AddHours(double hours) const { return AddMinutes(hours * 60); }
    DateTime AddDays(double days) const { return AddHours(days * 24); }
    /// Keeps the day of the month where the new month has it, else takes its last.
    DateTime AddMonths(int months) const;

    /// Each takes a date of unspecified kind to be of the other kind.
    DateTime ToLocal() const;
    DateTime ToUtc() const;

    /// With the fraction it has, and "Z" or the offset as its kind asks.
    std::string ToIso() const;
    std::string ToSortable() const;

    TimeSpan operator-(const DateTime& other) const { return {_ticks - other._ticks}; }
    bool operator==(const DateTime& other) const { return _ticks == other._ticks; }
    auto operator<=>(const DateTime& other) const { return _ticks <=> other._ticks; }

private:
    std::int64_t _ticks = 0;
    DateTimeKind _kind = DateTimeKind::Unspecified;
};

}
