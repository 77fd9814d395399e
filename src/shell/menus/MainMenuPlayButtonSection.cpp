/*
 * Works out what the play area offers and where a press leads. A refresh reads the begun level,
 * the snapshot and the lock into the fields that QML binds to. In sequence mode a shorter refresh
 * shows Play alone, and Play itself then either continues or starts. Presses are handed on to the
 * difficulty menu or the casual levels.
 */
#include "shell/menus/MainMenuPlayButtonSection.h"

#include "data/config/CommonGameConfig.h"
#include "data/saves/ICommonSaveData.h"
#include "framework/utils/Extensions.h"
#include "puzzle/session/GameState.h"
#include "shell/menus/CasualLevels.h"
#include "shell/menus/DifficultyNames.h"
#include "shell/menus/DifficultySelectionMenu.h"
#include "shell/menus/SelectorLock.h"

namespace shell {

using framework::Placeholder;
using framework::ReplaceOnce;

MainMenuPlayButtonSection::MainMenuPlayButtonSection(DifficultySelectionMenu& difficulties, CasualLevels& levels,
                                                     const SelectorLock& lock, const data::ICommonSaveData& common,
                                                     const data::CommonGameConfig& config,
                                                     const platform::Localization& localization)
    : _difficulties(difficulties),
      _levels(levels),
      _lock(lock),
      _common(common),
      _config(config),
      _localization(localization)
{}

void MainMenuPlayButtonSection::Play()
{
    if (!sequence_enabled)
        ShowDifficultySelectionMenu();
    else if (_levels.Begun())
        Continue();
    else
        _difficulties.SelectDifficulty("sequence");
}

void MainMenuPlayButtonSection::Continue()
{
    _levels.Continue();
}

void MainMenuPlayButtonSection::ShowDifficultySelectionMenu()
{
    _difficulties.Show();
}

void MainMenuPlayButtonSection::ShowButtons()
{
    const auto begun = _levels.Begun();
    // Play depends on the snapshot and Continue on the begun level, so the two flags are set
    // separately and neither is the negation of the other.
    _playShown = !_levels.HasSnapshot();
    _continueShown = begun && _levels.IsOffered(begun->Difficulty);
    _continueIsNew = _lock.IsEnabled() && _levels.BegunIsFirstNewLevel();
    _continueLabel = ContinueLabel();
    // The daily level's index reaches the game through a static; other difficulties leave that
    // value as it was.
    if (begun && begun->Difficulty == contracts::Difficulty::Daily)
        puzzle::GameState::level_override = begun->Index;
    Q_EMIT changed();
}

void MainMenuPlayButtonSection::ShowButtonsForSequence()
{
    Set(_playShown, true);
    Set(_continueShown, false);
}

QString MainMenuPlayButtonSection::ContinueLabel() const
{
    const auto begun = _levels.Begun();
    if (!begun || std::ranges::count(data::MainDifficulties, begun->Difficulty) == 0)
        return {};
    // In random mode an index of 4 shows as 5; otherwise the saved map number is used, or 1 if the
    // difficulty has none yet.
    const int number =
        _config.RandomLevelMode() ? begun->Index + 1 : _common.MapLevelNumbers().value_or(begun->Difficulty, 1);
    // Both calls fill the same placeholder, one occurrence at a time, so the translated text must
    // put the difficulty before the number.
    const auto label = ReplaceOnce(_localization.Text("main_menu/continue_level"), Placeholder,
                                   DifficultyName(_localization, begun->Difficulty));
    return ReplaceOnce(label, Placeholder, QString::number(number));
}

}
