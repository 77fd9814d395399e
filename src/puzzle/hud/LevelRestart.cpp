/*
 * Records a failed attempt and points the selection back at the same level. Launching it is left
 * to the caller.
 */
#include "puzzle/hud/LevelRestart.h"

#include "data/saves/ILevelsSaveData.h"
#include "puzzle/hud/HudServices.h"
#include "puzzle/session/GameState.h"

namespace puzzle {

// Call this before Prepare, which clears the progress that these cell counts describe.
void LevelRestart::ReportFailure(const std::string& reason) const
{
    _services.Analytics.game_fail_level(_services.LevelId(), _services.Game.CorrectCellCount(),
                                        _services.Game.IncorrectCellCount(), reason);
}

void LevelRestart::Prepare() const
{
    _levels.IncrementLevelRestarts(_services.LevelId());
    _services.Game.ClearLevelProgress();
    SelectSameLevel();
}

void LevelRestart::SelectSameLevel() const
{
    // Difficulty and location are both taken from the map by level id, so they agree with each
    // other.
    _services.Common.SetSelectedDifficulty(_services.Map.GetLevelDifficulty(_services.LevelId()));
    GameState::level_override = _services.Map.GetLevelLocation(_services.LevelId());
}

}
