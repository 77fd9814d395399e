/*
 * Checks how DateTime reads, writes and counts. The text cases depend on the time zone of the
 * process, so the first test sets a fixed one and puts UTC back at its end.
 */
#include "platform/DateTime.h"

#include <QByteArray>
#include <QScopeGuard>
#include <gtest/gtest.h>

#include <ctime>

namespace platform {
namespace {

TEST(DateTime, TextsKeepTheirKindAndAnOffsetBecomesLocalTime)
{
    const auto useZone = [](const char* zone) {
        qputenv("TZ", zone);
        tzset();
    };
    useZone("CET-1CEST,M3.5.0,M10.5.0/3");
    const auto restore = qScopeGuard([&] { useZone("UTC"); });

    // In the fourth case 23:30 at -05:30 is 05:00 UTC on the next day, which is 06:00+01:00 in
    // January. An eighth fractional digit is dropped.
    const std::pair<const char*, const char*> cases[] = {
        {"0001-01-01T00:00:00", "0001-01-01T00:00:00"},
        {"9999-12-31T23:59:59.9999999", "9999-12-31T23:59:59.9999999"},
        {"2025-01-05T10:00:00.00000012Z", "2025-01-05T10:00:00.0000001Z"},
        {"2025-01-05T23:30:00-05:30", "2025-01-06T06:00:00+01:00"},
        {"2025-07-05T10:00:00+00:00", "2025-07-05T12:00:00+02:00"},
    };
    for (const auto& [stored, written] : cases)
        EXPECT_EQ(DateTime::ParseIso(stored).value().ToIso(), written);

    for (const auto* text : {"", "2025-01-05", "2025-01-05T10:00:00Z", "2025-13-05T10:00:00"})
        EXPECT_FALSE(DateTime::ParseSortable(text)) << text;
}

TEST(DateTime, CountsElapsedDaysAndStopsAtTheEndsOfItsRange)
{
    const DateTime evening(2024, 1, 31, 23);
    EXPECT_EQ(evening.DayOfWeek(), 3);
    EXPECT_EQ((evening.AddHours(23.9) - evening).Days(), 0);
    // Days are cut towards zero: -47 hours is -1, not -2.
    EXPECT_EQ((evening.AddHours(-47) - evening).Days(), -1);
    // February has no 31st, so the day drops to the month's last, 29 in 2024.
    EXPECT_EQ(evening.AddMonths(1), DateTime(2024, 2, 29, 23));
    EXPECT_EQ(evening.AddMonths(-14), DateTime(2022, 11, 30, 23));
    EXPECT_TRUE(evening.AddDays(-1e300).IsMin());
    EXPECT_EQ(evening.AddHours(2e9).Year(), 9999);
}

}
}
