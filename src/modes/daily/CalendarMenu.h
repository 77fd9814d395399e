#pragma once

#include "framework/stage/ListModel.h"
#include "framework/stage/ViewModel.h"
#include "platform/DateTime.h"

namespace platform {
class Clock;
}

namespace data {
class ICommonSaveData;
}

namespace modes {

class DailyChallengesParams;
class ICalendarUtils;

/// One cell of the month. Its `day` is 0 when it lies outside the month.
struct CalendarDay {
    Q_GADGET
    Q_PROPERTY(int day MEMBER Day)
    Q_PROPERTY(bool enabledForPlay MEMBER EnabledForPlay)
    Q_PROPERTY(bool completed MEMBER IsCompleted)

public:
    bool operator==(const CalendarDay&) const = default;

    int Day = 0;
    bool EnabledForPlay = false;
    bool IsCompleted = false;
};

/// A month of daily levels, in weeks that begin on Sunday. It shows the month of the selected date.
class CalendarMenu : public framework::ViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the calendar's scene")
    /// Five weeks, or six when the month needs them.
    Q_PROPERTY(QAbstractItemModel* days READ DaysModel CONSTANT)
    Q_PROPERTY(int selectedDay READ SelectedDay NOTIFY changed)
    Q_PROPERTY(QString monthTerm READ MonthTerm NOTIFY changed)
    Q_PROPERTY(int year READ Year NOTIFY changed)
    Q_PROPERTY(QString counter READ Counter NOTIFY changed)
    Q_PROPERTY(bool canGoBack READ CanGoBack NOTIFY changed)
    Q_PROPERTY(bool canGoForward READ CanGoForward NOTIFY changed)
    Q_PROPERTY(bool prevBadge READ HasPrevBadge NOTIFY changed)
    Q_PROPERTY(bool nextBadge READ HasNextBadge NOTIFY changed)

public:
    /// How far beyond the month of the first visit one can browse.
    static constexpr int AmountNextAvailableMonths = 3;

    CalendarMenu(const platform::Clock& clock, const ICalendarUtils& calendar, const data::ICommonSaveData& common,
                 DailyChallengesParams& params)
        : _clock(clock), _calendar(calendar), _common(common), _params(params)
    {}

    void InitCalendar();
    Q_INVOKABLE void OnSelectDay(int day);
    Q_INVOKABLE void SwitchMonth(bool isPrev);

    const std::vector<CalendarDay>& Days() const { return _days.Rows(); }
    QAbstractItemModel* DaysModel() { return &_days; }
    int SelectedDay() const;
    /// Negative for a day before the first visit.
    int SelectedLevelIndex() const;
    QString MonthTerm() const;
    int Year() const;
    QString Counter() const;
    bool CanGoBack() const;
    bool CanGoForward() const;
    bool HasPrevBadge() const;
    bool HasNextBadge() const;

private:
    void UpdateMonth(platform::DateTime date);
    int DayToOffer(platform::DateTime date) const;
    platform::DateTime FirstDate() const;

    const platform::Clock& _clock;
    const ICalendarUtils& _calendar;
    const data::ICommonSaveData& _common;
    DailyChallengesParams& _params;
    framework::ListModel<CalendarDay> _days;
};

}
