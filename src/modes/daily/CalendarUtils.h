#pragma once

#include "platform/DateTime.h"

#include <string>

namespace data {
class ICommonSaveData;
class ILevelMapWrapper;
class ILevelsSaveData;
}

namespace modes {

/// Ties the days of the calendar to the daily levels.
class ICalendarUtils {
public:
    virtual ~ICalendarUtils() = default;

    virtual bool IsLevelPassed(platform::DateTime date) const = 0;
    /// The whole days since the first visit; negative for an earlier date.
    virtual int GetLevelIndexByDate(platform::DateTime date) const = 0;
    virtual std::string GetLocalizeTermForMonth(int month) const = 0;
};

class CalendarUtils final : public ICalendarUtils {
public:
    CalendarUtils(const data::ILevelMapWrapper& map, const data::ILevelsSaveData& levels,
                  const data::ICommonSaveData& common);

    bool IsLevelPassed(platform::DateTime date) const override;
    int GetLevelIndexByDate(platform::DateTime date) const override;
    std::string GetLocalizeTermForMonth(int month) const override;

private:
    const data::ILevelMapWrapper& _map;
    const data::ILevelsSaveData& _levels;
    const data::ICommonSaveData& _common;
};

}
