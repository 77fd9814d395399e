/*
 * Fills and drives the sheet on which the player picks a difficulty. UpdateState rebuilds the
 * buttons from the levels, the lock and the save data, while Show and Hide handle visibility, the
 * input delay and the back key. A tap arrives in SelectDifficulty as a name and either starts the
 * next level, opens the Insane confirmation or does nothing. The timer and the back key hold live
 * in one scope, so hiding the sheet ends both.
 */
#include "shell/menus/DifficultySelectionMenu.h"

#include "data/config/CommonGameConfig.h"
#include "data/saves/ICommonSaveData.h"
#include "framework/sound/AudioManager.h"
#include "framework/stage/Layer.h"
#include "framework/utils/Extensions.h"
#include "platform/BackKey.h"
#include "shell/boot/ProcessState.h"
#include "shell/menus/CasualLevels.h"
#include "shell/menus/DifficultyNames.h"
#include "shell/menus/SelectorLock.h"

namespace shell {

using contracts::Difficulty;
using framework::Placeholder;
using framework::ReplaceOnce;

DifficultySelectionMenu::DifficultySelectionMenu(CasualLevels& levels, SelectorLock& lock,
                                                 data::ICommonSaveData& common, const data::CommonGameConfig& config,
                                                 const platform::Localization& localization,
                                                 framework::AudioManager& audio, platform::BackKey& backKey,
                                                 ProcessState& process)
    : _levels(levels),
      _lock(lock),
      _common(common),
      _config(config),
      _localization(localization),
      _audio(audio),
      _backKey(backKey),
      _process(process)
{
    // Stands as the selection until CasualLevels::Start stores the difficulty that was really
    // picked.
    _common.SetSelectedDifficulty(Difficulty::Tutorial);
}

void DifficultySelectionMenu::UpdateState()
{
    _lock.NoteOpened();
    std::vector<DifficultySelectionButton> buttons;
    for (const auto difficulty : data::MainDifficulties) {
        if (_levels.IsOffered(difficulty))
            buttons.push_back(Describe(difficulty));
    }
    _buttons.Assign(std::move(buttons));
    // The flag is consumed only while the lock is enabled, because the second operand is not
    // evaluated otherwise. The sound therefore plays at most once per raised flag.
    if (_lock.IsEnabled() && std::exchange(_process.FirstEnter, false))
        _audio.PlayOnce("page");
}

void DifficultySelectionMenu::Show()
{
    // Read at each opening, so the warning matches the board stored at that moment.
    Set(_warnsOfProgress, _levels.Begun().has_value());
    Set(_shown, true);
    _whileShown.Clear();
    // Dividing by 1000.0 turns 300 into 0.3 seconds; an integer division would give 0 and accept
    // taps during the pop-in.
    _whileShown.After(PopInMilliseconds() / 1000.0, [this] { Set(_interactable, true); });
    // Back first answers an open Insane question with no, and the sheet stays. Only the next press
    // hides it.
    _whileShown.Own(_backKey.Take(static_cast<int>(framework::Layer::Result), [this] {
        _confirmingInsane ? AnswerInsane(false) : Hide();
        return true;
    }));
}

void DifficultySelectionMenu::Hide()
{
    // Clearing first stops a pending timer from making a hidden sheet interactable again.
    _whileShown.Clear();
    Set(_interactable, false);
    Set(_shown, false);
}

void DifficultySelectionMenu::SelectDifficulty(const QString& difficultyName)
{
    const auto name = difficultyName.toStdString();
    const auto difficulty = platform::ParseEnum<Difficulty>(name);
    if (!difficulty)
        throw std::invalid_argument(fmt::format("There is no \"{}\" difficulty registered", name));

    // The lock is checked again here, not just in the button's Locked flag, so a tap on a locked
    // entry is ignored.
    if (_lock.RequirementOf(*difficulty))
        return;
    // Covers both an empty section and the -1 of a missing one. Insane is confirmed only while its
    // progress is zero.
    if (_levels.Count(*difficulty) <= 0)
        platform::Log::Info("Map for \"{}\" difficulty is empty", platform::NameOf(*difficulty));
    else if (difficulty == Difficulty::Insane && _levels.Progress(Difficulty::Insane) <= 0)
        Set(_confirmingInsane, true);
    else
        _levels.StartNext(*difficulty);
}

void DifficultySelectionMenu::AnswerInsane(bool yes)
{
    Set(_confirmingInsane, false);
    if (yes)
        _levels.StartNext(Difficulty::Insane);
}

DifficultySelectionButton DifficultySelectionMenu::Describe(Difficulty difficulty) const
{
    DifficultySelectionButton button;
    button.Difficulty = QString::fromStdString(platform::NameOf(difficulty));
    button.Name = DifficultyName(_localization, difficulty);
    button.Detail = LevelText(difficulty);
    button.IsNew = _lock.IsEnabled() && _levels.HasNewLevels(difficulty);
    // A lock replaces the level text set above with the levels still required and the difficulty
    // they belong to.
    if (const auto needed = _lock.RequirementOf(difficulty)) {
        const auto text = _localization.Counted("main_menu/locked", needed->Levels);
        button.Detail = ReplaceOnce(text, Placeholder, DifficultyName(_localization, needed->Of));
        button.Locked = true;
    }
    return button;
}

QString DifficultySelectionMenu::LevelText(Difficulty difficulty) const
{
    // Displayed numbers count from 1, hence this default, while the index in
    // CasualLevels::Progress counts from 0.
    const int number = _common.MapLevelNumbers().value_or(difficulty, 1);
    // In random mode with 100 levels, number 100 is still shown as such, and 101 becomes the
    // random level text.
    if (_config.RandomLevelMode() && number > _levels.Count(difficulty))
        return _localization.Text("generic/random_level");
    return ReplaceOnce(_localization.Text("generic/level_with_index_abbreviated"), Placeholder,
                       QString::number(number));
}

}
