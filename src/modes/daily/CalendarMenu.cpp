/*
 * Builds the grid of one month of daily levels and moves the selection through days and months.
 * The selected date is kept in CalendarSelection and not in the object, and the month, year and
 * browsing limits are worked out from it. InitCalendar has to run first, since it makes sure of a
 * first date and fills the cells, which UpdateMonth rebuilds at each change of month.
 */
#include "modes/daily/CalendarMenu.h"

#include "contracts/CalendarSelection.h"
#include "modes/daily/CalendarUtils.h"
#include "modes/daily/DailyChallengesParams.h"
#include "platform/Clock.h"

namespace modes {

using contracts::CalendarSelection;
using platform::DateTime;

namespace {

constexpr int FiveWeeks = 35;
constexpr int SixWeeks = 42;

DateTime Selected()
{
    return CalendarSelection::SelectedDate;
}

DateTime DayOf(DateTime month, int day)
{
    return {month.Year(), month.Month(), day};
}

int DaysIn(DateTime month)
{
    return DateTime::DaysInMonth(month.Year(), month.Month());
}

bool IsSameMonth(DateTime first, DateTime second)
{
    return DayOf(first, 1) == DayOf(second, 1);
}

}

void CalendarMenu::InitCalendar()
{
    _params.TryInitFirstDate();
    UpdateMonth(_clock.Now());
}

void CalendarMenu::OnSelectDay(int day)
{
    CalendarSelection::SelectedDate = DayOf(Selected(), day);
    Q_EMIT changed();
}

void CalendarMenu::SwitchMonth(bool isPrev)
{
    // Steps from the first of the month, because a day such as the 31st may not exist in the next
    // one.
    const auto month = DayOf(Selected(), 1).AddMonths(isPrev ? -1 : 1);
    // For the current month the present date is passed, since DayToOffer searches back from its
    // day.
    UpdateMonth(IsSameMonth(month, _clock.Now()) ? _clock.Now() : month);
}

void CalendarMenu::UpdateMonth(DateTime date)
{
    const int offset = DayOf(date, 1).DayOfWeek();
    // A 31-day month that starts on a Friday needs 5 + 31 = 36 cells, so six weeks; from a
    // Thursday, 4 + 31 = 35 fits in five.
    std::vector<CalendarDay> cells(offset + DaysIn(date) > FiveWeeks ? SixWeeks : FiveWeeks);
    for (int day = 1; day <= DaysIn(date); ++day) {
        // Days are compared by their midnight, so today is open once it has begun, while tomorrow
        // is not.
        const auto midnight = DayOf(date, day);
        // Cells not written here keep Day 0. With offset 5, day 1 lands in cell 5.
        cells[offset + day - 1] = {.Day = day,
                                   .EnabledForPlay = midnight >= FirstDate() && midnight < _clock.Now(),
                                   .IsCompleted = _calendar.IsLevelPassed(midnight)};
    }
    _days.Assign(std::move(cells));
    CalendarSelection::SelectedDate = DayOf(date, DayToOffer(date));
    Q_EMIT changed();
}

int CalendarMenu::DayToOffer(DateTime date) const
{
    if (IsSameMonth(date, _clock.Now())) {
        // On the 10th, with the 10th and 9th passed, this returns 8. When no day so far is left,
        // the last of the month is offered, as for other months.
        for (int day = date.Day(); day > 0; --day) {
            if (!_calendar.IsLevelPassed(DayOf(date, day)))
                return day;
        }
    }
    return DaysIn(date);
}

int CalendarMenu::SelectedDay() const
{
    return Selected().Day();
}

int CalendarMenu::SelectedLevelIndex() const
{
    return _calendar.GetLevelIndexByDate(Selected());
}

QString CalendarMenu::MonthTerm() const
{
    return QString::fromStdString(_calendar.GetLocalizeTermForMonth(Selected().Month()));
}

int CalendarMenu::Year() const
{
    return Selected().Year();
}

QString CalendarMenu::Counter() const
{
    // Cells outside the month are not marked completed, so they do not count.
    return QString("%1/%2").arg(std::ranges::count_if(Days(), &CalendarDay::IsCompleted)).arg(DaysIn(Selected()));
}

bool CalendarMenu::CanGoBack() const
{
    return !IsSameMonth(Selected(), FirstDate());
}

bool CalendarMenu::CanGoForward() const
{
    return !IsSameMonth(Selected(), FirstDate().AddMonths(AmountNextAvailableMonths));
}

bool CalendarMenu::HasPrevBadge() const
{
    return Selected().Month() > 1;
}

bool CalendarMenu::HasNextBadge() const
{
    return Selected().Month() < _clock.Now().Month();
}

DateTime CalendarMenu::FirstDate() const
{
    return _common.GetDailyChallengesData().FirstDate;
}

}
