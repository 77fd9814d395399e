/*
 * Maps a date to a daily level by counting the days from the first date, then looks that level up
 * in the map and the saves.
 */
#include "modes/daily/CalendarUtils.h"

#include "data/levels/ILevelMapWrapper.h"
#include "data/saves/ICommonSaveData.h"
#include "data/saves/ILevelsSaveData.h"

namespace modes {

using contracts::Difficulty;
using platform::DateTime;

CalendarUtils::CalendarUtils(const data::ILevelMapWrapper& map, const data::ILevelsSaveData& levels,
                             const data::ICommonSaveData& common)
    : _map(map), _levels(levels), _common(common)
{}

bool CalendarUtils::IsLevelPassed(DateTime date) const
{
    const int index = GetLevelIndexByDate(date);
    // Dates before the first day or beyond the last daily level count as not passed. The bounds
    // are checked first, so GetLevelAt is not asked for an index outside them.
    return index >= 0 && index < _map.LevelCount(Difficulty::Daily) &&
           _levels.IsLevelPassed(_map.GetLevelAt(Difficulty::Daily, index).Id);
}

int CalendarUtils::GetLevelIndexByDate(DateTime date) const
{
    return (date - _common.GetDailyChallengesData().FirstDate).Days();
}

std::string CalendarUtils::GetLocalizeTermForMonth(int month) const
{
    static constexpr std::array Names{"january", "february", "march",     "april",   "may",      "june",
                                      "july",    "august",   "september", "october", "november", "december"};
    // Month 0 wraps to a huge index, so, like 13, it fails the bound below and yields the bare
    // prefix.
    const auto index = static_cast<std::size_t>(month) - 1;
    return std::string("daily_challenges/months/") + (index < Names.size() ? Names[index] : "");
}

}
