/*
 * Runs a level from loading to its end. InitGameplay picks the level and sets its lives, and
 * StartGameplay asks for the screen and subscribes. The blocks must be registered before
 * Board::Initialized, which restores saved marks and starts listening for changes. From then on a
 * change may cost a life, is stored, and can end the level in Win or Loose. The listeners sit in
 * `_level`, which DisposeGameplay clears along with the blocks.
 */
#include "puzzle/session/GameState.h"

#include "data/config/Preferences.h"
#include "data/levels/GameModeResolver.h"
#include "data/levels/TutorialMap.h"
#include "platform/InputSwitch.h"
#include "puzzle/board/Board.h"
#include "puzzle/hud/HintClearMistakesButton.h"
#include "puzzle/session/ClearMistakesWave.h"
#include "puzzle/session/DayZeroPlayTime.h"
#include "puzzle/session/LevelEnding.h"
#include "puzzle/session/LevelSkipService.h"
#include "puzzle/session/SessionServices.h"
#include "puzzle/tutorial/TutorialSequence.h"

#include <fmt/ranges.h>

namespace puzzle {

using namespace contracts;
using namespace platform;

namespace {

constexpr int DefaultLives = 3;
constexpr double WinWaveStepSeconds = 0.05;

// Looks a difficulty up by name in a JSON object of lives. The enum's value is the index into
// `names`, so the order must match, and a value beyond the table makes `at` throw. With {"easy":
// 5}, value 1 gets 5 lives and value 2, "normal", gets the default 3.
int LivesFor(Difficulty difficulty, const std::string& livesPerDifficulty)
{
    static constexpr std::array names{"",       "easy",  "normal",  "hard",  "sequence",
                                      "insane", "daily", "stories", "cases", "block_puzzle"};
    const auto table = livesPerDifficulty.empty() ? json::Value() : json::Parse(livesPerDifficulty);
    if (table.is_null())
        Log::Warning("Could not load \"lives_per_difficulty\" from remote config");

    std::map<std::string, int> lives;
    json::Assign(table, lives);
    const auto found = lives.find(names.at(static_cast<std::size_t>(difficulty)));
    return found != lives.end() ? found->second : DefaultLives;
}

}

GameState::GameState(SessionServices& services, std::unique_ptr<LevelEnding> ending,
                     std::unique_ptr<ClearMistakesWave> wave, std::unique_ptr<DayZeroPlayTime> playTime)
    : _services(services), _ending(std::move(ending)), _wave(std::move(wave)), _playTime(std::move(playTime))
{}

// Defined here, where the types held by the unique pointers are complete.
GameState::~GameState() = default;

void GameState::InitGameplay(const std::string& placement)
{
    // A skipped level is still loaded.
    DisposeGameplay();
    _levelData = LoadLevelData();
    _isTutorial = _services.Map->IsTutorial(_levelData.Id);
    Log::Info("Level GUID: {}", _levelData.Id);
    for (const auto& block : _levelData.Solution)
        Log::Info("[{}]", fmt::join(block, ", "));
    // Reads the level's id and the tutorial flag, so both must be set by now.
    ApplyConfig();
    _services.Analytics->game_start_level(_levelData, placement);
}

const LevelData& GameState::LoadLevelData() const
{
    const auto& map = *_services.Map;
    auto difficulty = _services.Common->SelectedDifficulty();
    // The override is spent as it is read: it becomes -1, and the next load goes the usual way.
    if (level_override >= 0)
        return map.GetLevelAt(difficulty, std::exchange(*level_override, -1));

    // A saved level of the same mode may belong to another difficulty than the selected one, and
    // then its own difficulty is used.
    const auto snapshot = _services.Progress->GetProgressData(data::GameModeResolver::GetModeByDifficulty(difficulty));
    if (snapshot && snapshot->IsValidSelf())
        difficulty = map.GetLevelDifficulty(snapshot->Id);
    return map.GetCurrentLevel(difficulty);
}

void GameState::ApplyConfig()
{
    _livesOnSecondChance = _services.Config->LivesAddedBySecondChance();
    // Marks in a tutorial cost no lives, so both counts are left alone.
    if (_isTutorial)
        return;
    const auto difficulty = _services.Map->GetLevelDifficulty(_levelData.Id);
    _maxLives = _services.Config->LivesPerDifficulty.ReadWith(
        [difficulty](const std::string& text) { return LivesFor(difficulty, text); });
    _lives = _maxLives;
}

void GameState::StartGameplay()
{
    // The screen, and with it the board, is built on a later frame.
    _services.Mediator->ShowGameplayScreen();
    ReleaseFromLose();
    if (_isTutorial)
        StartTutorial();
    else
        _services.Ads->DisplayBanner();
    Subscribe();
}

void GameState::StartTutorial()
{
    _tutorialSequence = std::make_unique<TutorialSequence>(_services.Tutorials->GetSequence(_levelData.Id),
                                                           *_services.Input, *_services.Analytics);
    _tutorialSequence->Start();
    TutorialLevelStarted.Raise();
}

void GameState::Subscribe()
{
    _level.Listen(Board::Initialized, [this] { LoadLevelProgress(); });
    _level.Listen(_services.Progress->LevelProgressRequester, [this] { return std::optional(GetProgress()); });
    _level.Listen(_services.Common->LevelIDRequester, [this] { return GetLevelId(); });
    _level.Listen(_services.Hints->LevelIDRequester, [this] { return GetLevelId(); });
    _level.Listen(HintClearMistakesButton::Applied, [this](bool revived) { OnClearMistakesHintApplied(revived); });
    _level.Listen(TutorialStep::CellsBlocked, [this](const auto& excluded) { BlockCells(excluded); });
    _level.Listen(TutorialStep::FingersShown, [this](const auto& coords) { ShowFingers(coords); });
    _level.Listen(TutorialStep::Terminated, [this] { UnblockCells(); });
    _level.Listen(_services.Skip->Skip, [this] { WinSkip(); });
}

void GameState::DisposeGameplay()
{
    StopTutorial();
    _level.Clear();
    _wave->Stop();
    _ending->Abandon();
    // These are bare pointers into `_cellBlocks`, so they go first. An empty `_cellBlocks` is also
    // how Win, StoreRevive, GrantLife and the clear hint tell that no level is loaded.
    _mandatoryCellBlocks.clear();
    _cellBlocks.clear();
}

void GameState::RegisterBlock(std::unique_ptr<CellBlock> block, bool isMandatory)
{
    // The pointer has to be taken before the move below, which leaves `block` null. Snapshots
    // match states to blocks by position, so the order of registration must be the same each time
    // a level is built.
    if (isMandatory)
        _mandatoryCellBlocks.push_back(block.get());
    _cellBlocks.push_back(std::move(block));
}

// Gathers the cells afresh on each call. The pointers are good until DisposeGameplay clears the
// blocks.
std::vector<Cell*> GameState::Cells() const
{
    std::vector<Cell*> cells;
    for (const auto& block : _cellBlocks)
        cells.insert(cells.end(), block->Cells().begin(), block->Cells().end());
    return cells;
}

int GameState::IncorrectCellCount() const
{
    return static_cast<int>(std::ranges::count_if(Cells(), &Cell::IsMistake));
}

int GameState::CorrectCellCount() const
{
    return static_cast<int>(std::ranges::count_if(Cells(), &Cell::IsCorrect));
}

data::LevelProgressData GameState::GetProgress() const
{
    data::LevelProgressData snapshot{_levelData.Id, _lives, {}};
    for (const auto& block : _cellBlocks)
        snapshot.State.push_back(block->GetProgress());
    return snapshot;
}

void GameState::ClearLevelProgress()
{
    if (!_isTutorial)
        _services.Progress->ClearLevelProgress(true);
}

void GameState::LoadLevelProgress()
{
    const auto mode = data::GameModeResolver::GetModeByDifficulty(_services.Common->SelectedDifficulty());
    if (const auto snapshot = _services.Progress->GetProgressData(mode); snapshot && Fits(*snapshot)) {
        _lives = snapshot->Lives;
        LivesAmountChanged.Raise({.Silent = true});
        // Fits compares lengths too, so there is a state for every block.
        for (std::size_t i = 0; i < _cellBlocks.size(); ++i)
            _cellBlocks[i]->SetProgress(snapshot->State[i]);
    }
    // Listen only now, so that restored marks cost no lives.
    _level.Listen(CellBlock::Changed, [this](const auto& change) { OnCellBlockChanged(change); });
}

bool GameState::Fits(const data::LevelProgressData& snapshot) const
{
    // A level without lives was lost, and could never be lost again.
    return snapshot.IsValid(_levelData.Id) && snapshot.Lives > 0 &&
           std::ranges::equal(_cellBlocks, snapshot.State,
                              [](const auto& block, const auto& states) { return block->Fits(states); });
}

void GameState::OnCellBlockChanged(const CellStateChangedEventArgs& change)
{
    if (!_isTutorial) {
        if (!change.Guessed) {
            --_lives;
            LivesAmountChanged.Raise({.Decreased = true});
        }
        // Stored after the life is taken, so that coming back to the level does not return it.
        // With one life left, a wrong mark stores 0, and Loose then clears that snapshot.
        _services.Progress->StoreLevelProgress();
        if (_lives == 0) {
            Loose();
            return;
        }
    }
    CheckForWin();
}

void GameState::CheckForWin()
{
    // A check over an empty list is true for all, so without this a level with no mandatory blocks
    // would be won at once.
    if (_mandatoryCellBlocks.empty())
        return;
    // Solved is asked before complete, or a solved board that is also complete would count as
    // lost. A full board with errors is lost even when lives remain.
    if (std::ranges::all_of(_mandatoryCellBlocks, &CellBlock::IsSolved))
        Win();
    else if (std::ranges::all_of(_mandatoryCellBlocks, &CellBlock::IsComplete))
        Loose();
}

void GameState::Win()
{
    if (_cellBlocks.empty() || !IsInPlay())
        return;
    Finish();
    // Recorded before the animation, so the win does not depend on its last cell reporting back.
    _ending->Record();
    PlayWinAnimation();
    GamePreWonEvent.Raise();
}

void GameState::Finish()
{
    State = MainLevelState::Finished;
    _levelFailed = false;
    _wave->Stop();
}

void GameState::PlayWinAnimation()
{
    const auto onCellComplete = _level.Guard([this] {
        if (--_cellsStillFlashing > 0)
            return;
        // Disposing also calls Abandon on the ending, so the fade is asked for only afterwards.
        DisposeGameplay();
        _ending->ShowWinFadeScreen();
    });
    const auto cells = Cells();
    // Set before any cell starts, so one that finishes at once is still counted.
    _cellsStillFlashing = cells.size();
    // The wave spreads from the origin: a cell at (2, 3) waits 5 steps of 0.05, or 0.25 seconds.
    for (auto* cell : cells)
        cell->PlayWinAnimation(cell->GlobalCoords().manhattanLength() * WinWaveStepSeconds, onCellComplete);
}

void GameState::WinSkip()
{
    // A video may pay out for a level that has been won in the meantime.
    if (!IsInPlay())
        return;
    Finish();
    // A skipped level goes straight to its ending, without the win animation.
    _ending->Skip();
}

void GameState::CommitCompleteLevel()
{
    _ending->Record();
    _ending->ClearCounters();
}

void GameState::Loose()
{
    State = MainLevelState::Finished;
    _levelFailed = true;
    // Drops the saved board, so that the lost one is not restored. StoreRevive can write it again.
    ClearLevelProgress();
    _ending->ShowLoss(IncorrectCellCount());
}

// Sets back both fields that Loose changes, so that a lost level can be played on. A fresh start
// uses it too.
void GameState::ReleaseFromLose()
{
    State = MainLevelState::Started;
    _levelFailed = false;
}

// Saves the level as a revive will leave it, with nothing changed on screen. Without a limit on
// mistakes, that is the board with its wrong marks taken off; with one, it is the same board with
// more lives.
void GameState::StoreRevive()
{
    if (_cellBlocks.empty() || !IsInPlay() || _isTutorial)
        return;
    const auto store = [this] { _services.Progress->StoreLevelProgress(); };
    if (!_services.Preferences->LimitMistakes()) {
        ClearMistakesWave::WithoutMistakes(Cells(), store);
        return;
    }
    // GetProgress reads `_lives`, so the raised count is in place only while storing: with 0 left
    // and 1 to add, 1 is saved and 0 comes back.
    const int shownLives = std::exchange(_lives, _lives + _livesOnSecondChance);
    store();
    _lives = shownLives;
}

void GameState::GrantLife()
{
    if (_cellBlocks.empty() || !IsInPlay())
        return;
    _lives += _livesOnSecondChance;
    LivesAmountChanged.Raise({});
    if (!_isTutorial)
        _services.Progress->StoreLevelProgress();
    _services.Levels->IncrementLevelRevives(_levelData.Id);
    // The mark that took the last life returned from OnCellBlockChanged before this check, so a
    // board it filled is judged only now.
    CheckForWin();
}

void GameState::OnClearMistakesHintApplied(bool revivedLevel)
{
    if (_cellBlocks.empty() || !IsInPlay())
        return;
    if (revivedLevel)
        _services.Levels->IncrementLevelRevives(_levelData.Id);
    // Saved before the wave starts, already without the mistakes, so leaving in the middle of it
    // does not bring them back.
    if (!_isTutorial)
        ClearMistakesWave::WithoutMistakes(Cells(), [this] { _services.Progress->StoreLevelProgress(); });
    // The mistakes are counted as the callback is built, before Start clears them; counted inside
    // it, they would be gone.
    _wave->Start(_cellBlocks, [revivedLevel, mistakes = IncorrectCellCount()] {
        if (!revivedLevel)
            ClearMistakesHintFinished.Raise(mistakes);
    });
}

void GameState::BlockCells(const std::vector<QPoint>& excludedCoords)
{
    // Only the cells at the listed coordinates stay enabled.
    for (auto* cell : Cells())
        cell->SetEnabled(std::ranges::find(excludedCoords, cell->GlobalCoords()) != excludedCoords.end());
}

void GameState::UnblockCells()
{
    for (auto* cell : Cells())
        cell->SetEnabled(true);
}

void GameState::ShowFingers(const std::vector<QPoint>& globalCoords)
{
    for (const auto& block : _cellBlocks) {
        for (const auto coords : globalCoords) {
            // Coordinates outside this block find no cell and are passed over.
            if (auto* cell = block->CellByGlobalCoords(coords))
                cell->ShowFinger();
        }
    }
}

void GameState::StopTutorial()
{
    _tutorialSequence.reset();
}

void GameState::SkipTutorials()
{
    Log::Warning("Skip tutorial [{}]", _tutorialSequence ? _tutorialSequence->LevelId : "");
    if (!_tutorialSequence)
        return;
    _tutorialSequence->CompleteTutorial();
    const auto& map = *_services.Map;
    // Marks the selected tutorial and the ones after it as passed: with 5 of them and index 2
    // selected, these are 2, 3 and 4.
    for (int index = _services.Common->SelectedLevelIndex(); index < map.LevelCount(Difficulty::Tutorial); ++index) {
        _services.Levels->SetLevelPassed(map.GetLevelAt(Difficulty::Tutorial, index).Id);
        _services.Progress->DoProgress({Difficulty::Tutorial, index});
    }
    Win();
}

void GameState::GoToBackLevel()
{
    // No id means that no level has been loaded yet.
    if (!_levelData.Id.empty())
        _ending->GoToBackLevel();
}

void GameState::TryCalculatePlayTimeDay0()
{
    _playTime->TryStart();
}

}
