#pragma once

#include "contracts/IGameState.h"
#include "contracts/Payloads.h"
#include "data/saves/LevelProgressData.h"
#include "puzzle/board/CellBlock.h"

namespace puzzle {

class ClearMistakesWave;
class DayZeroPlayTime;
class LevelEnding;
class SessionServices;
class TutorialSequence;

struct LivesAmountChangedEventArgs {
    bool Decreased = false;
    bool Silent = false;  ///< The display should not animate.
};

/// Opens the level's board and judges every move on it.
class GameState final : public contracts::IGameState {
public:
    /// Carries the number of marks that the hint removed.
    static inline platform::Event<int> ClearMistakesHintFinished;

    GameState(SessionServices& services, std::unique_ptr<LevelEnding> ending, std::unique_ptr<ClearMistakesWave> wave,
              std::unique_ptr<DayZeroPlayTime> playTime);
    ~GameState() override;

    platform::Event<const LivesAmountChangedEventArgs&> LivesAmountChanged;

    void InitGameplay(const std::string& placement);
    void StartGameplay();
    void DisposeGameplay();
    /// Only mandatory blocks decide the result.
    void RegisterBlock(std::unique_ptr<CellBlock> block, bool isMandatory);

    const contracts::LevelData& LevelData() const override { return _levelData; }
    std::string GetLevelId() const { return _levelData.Id; }
    bool IsTutorial() const { return _isTutorial; }
    /// In the order of the level's solution. Empty once the level is released.
    const std::vector<std::unique_ptr<CellBlock>>& CellBlocks() const { return _cellBlocks; }
    std::vector<Cell*> Cells() const;
    int Lives() const { return _lives; }
    int MaxLives() const { return _maxLives; }
    int IncorrectCellCount() const;
    int CorrectCellCount() const;
    bool LevelFailed() const { return _levelFailed; }
    data::LevelProgressData GetProgress() const;
    /// Drops the level's snapshot. A tutorial has none, and leaves the casual level's alone.
    void ClearLevelProgress();

    void Win();
    void CommitCompleteLevel() override;
    /// Stops input ahead of a relaunch.
    void Restart() { State = MainLevelState::Finished; }
    void ReleaseFromLose();
    /// Stores the level as the revive will leave it, so that quitting before it is shown loses nothing.
    void StoreRevive();
    /// These two do nothing once the level has been left, as it may have been by the time a video pays out.
    void GrantLife();
    void OnClearMistakesHintApplied(bool revivedLevel);

    void BlockCells(const std::vector<QPoint>& excludedCoords);
    void UnblockCells();
    void ShowFingers(const std::vector<QPoint>& globalCoords);
    void StopTutorial();

    /// For the developer panel.
    void SkipTutorials();
    void GoToBackLevel();

    void TryCalculatePlayTimeDay0() override;

private:
    const contracts::LevelData& LoadLevelData() const;
    void ApplyConfig();
    void StartTutorial();
    void Subscribe();
    void LoadLevelProgress();
    bool Fits(const data::LevelProgressData& snapshot) const;
    void OnCellBlockChanged(const CellStateChangedEventArgs& change);
    void CheckForWin();
    void Finish();
    void PlayWinAnimation();
    void WinSkip();
    void Loose();
    bool IsInPlay() const { return !IsFinished() || _levelFailed; }

    SessionServices& _services;
    std::unique_ptr<LevelEnding> _ending;
    std::unique_ptr<ClearMistakesWave> _wave;
    std::unique_ptr<DayZeroPlayTime> _playTime;

    contracts::LevelData _levelData;
    bool _isTutorial = false;
    std::vector<std::unique_ptr<CellBlock>> _cellBlocks;
    std::vector<const CellBlock*> _mandatoryCellBlocks;
    int _lives = 0;
    int _maxLives = 0;
    int _livesOnSecondChance = 0;
    bool _levelFailed = false;
    std::size_t _cellsStillFlashing = 0;
    std::unique_ptr<TutorialSequence> _tutorialSequence;
    platform::Scope _level;  ///< Owns the listeners of the level in play.
};

}
