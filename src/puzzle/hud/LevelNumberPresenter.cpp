/*
 * Works out the header's label and number once, at construction, from the numbering section of the
 * level. The properties are constant, so another level needs a new presenter.
 */
#include "puzzle/hud/LevelNumberPresenter.h"

#include "contracts/CalendarSelection.h"
#include "data/config/CommonGameConfig.h"
#include "puzzle/hud/HudServices.h"

namespace puzzle {

using contracts::Difficulty;

namespace {

const char* LabelOf(Difficulty section)
{
    // There is no default, so a compiler can warn when a new section has no label; a value outside
    // the enum reaches the throw.
    switch (section) {
    case Difficulty::Tutorial:
        return "generic/difficulty/tutorial";
    case Difficulty::Easy:
        return "generic/difficulty/easy";
    case Difficulty::Normal:
        return "generic/difficulty/normal";
    case Difficulty::Hard:
        return "generic/difficulty/hard";
    case Difficulty::Insane:
        return "generic/difficulty/insane";
    case Difficulty::Daily:
        return "daily_challenges/title";
    case Difficulty::BlockPuzzle:
        return "generic/level";
    case Difficulty::Sequence:
    case Difficulty::Stories:
    case Difficulty::Cases:
        return "";
    }
    throw std::out_of_range("Unknown difficulty");
}

std::optional<int> NumberOf(Difficulty section, const HudServices& services, bool randomLevelMode)
{
    auto& common = services.Common;
    switch (section) {
    case Difficulty::Tutorial:
        // Once the tutorials are finished, a replay is numbered by the selected index, so index 2
        // shows 3. Before that the saved map number is used.
        return common.TutorialsFinished() ? common.SelectedLevelIndex() + 1 : common.MapLevelNumbers().at(section);
    case Difficulty::Daily:
        // Needs a selected calendar date; a daily level shows the day of the month.
        return contracts::CalendarSelection::SelectedDate->Day();
    case Difficulty::Stories:
    case Difficulty::Cases:
        return std::nullopt;
    case Difficulty::BlockPuzzle:
        // Counts the level being played: with 4 completed it shows 5.
        return common.GetBlockPuzzleSaveData().LevelsCompleted() + 1;
    default:
        return randomLevelMode ? services.Map.GetLevelLocation(services.LevelId()) + 1
                               : common.MapLevelNumbers().at(section);
    }
}

}

LevelNumberPresenter::LevelNumberPresenter(HudServices& services, data::CommonGameConfig& config)
    : DifficultyTerm(LabelOf(services.NumberingSection())),
      Centred(!services.IsTutorialLevel() && services.HeaderHasRoom())
{
    // Without a value Number stays an empty string.
    if (const auto number = NumberOf(services.NumberingSection(), services, config.RandomLevelMode()))
        Number = QString::number(*number);
}

}
