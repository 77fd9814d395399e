#include "puzzle/session/LevelCompletion.h"

#include "contracts/CompletedCaseLevel.h"
#include "contracts/ICasesParams.h"
#include "contracts/IDetectiveStoriesParams.h"
#include "contracts/IGameState.h"
#include "data/saves/ICasesSaveData.h"
#include "data/saves/IDetectiveSaveData.h"
#include "puzzle/session/SessionServices.h"

namespace puzzle {

using namespace contracts;

namespace {

bool ReportsProgress(Difficulty difficulty)
{
    using enum Difficulty;
    return difficulty != Tutorial && difficulty != Sequence && difficulty != Daily && difficulty != BlockPuzzle;
}

}

LevelLocation LevelCompletion::Record(const std::string& levelId)
{
    if (_services.Common->GameCustomMode() == GameCustomMode::ROVOV_IRIDU)
        CompleteChapterLevel();
    const auto location = _services.Locate(levelId);
    CompleteLevel(levelId, location);
    // A replayed tutorial shares its slot with the casual level that the player has begun.
    if (location.Difficulty != Difficulty::Tutorial)
        _services.Progress->ClearLevelProgress(true);
    return location;
}

void LevelCompletion::ClearCounters(const std::string& levelId)
{
    const bool isTutorial = _services.Map->IsTutorial(levelId);
    auto& save = _services.Save->CurrentSaveData();
    for (auto* counter : {&save.levelRestarts, &save.levelRevives, &save.boostersUsed}) {
        if (!isTutorial || counter->LevelId == levelId)
            *counter = {};
    }
    _services.Save->SaveAll();
}

void LevelCompletion::CompleteLevel(const std::string& levelId, LevelLocation location)
{
    if (ReportsProgress(location.Difficulty))
        _services.Analytics->game_save_progress(levelId);

    if (const auto selected = _services.Common->SelectedDifficulty(); selected == Difficulty::Cases)
        CompleteCaseLevel();
    else if (selected == Difficulty::Stories)
        CompleteStoryLevel(location.Index);

    _services.Levels->SetLevelPassed(levelId);
    _services.Levels->SetLastPassedLevel(location.Difficulty, levelId);
    _services.Progress->DoProgress(location);
}

void LevelCompletion::CompleteChapterLevel()
{
    _services.Common->GetBlockPuzzleSaveData().CompleteLevel();
    _services.Common->Save();
    IGameState::BlockPuzzleLevelCompleted.Raise();
}

void LevelCompletion::CompleteCaseLevel()
{
    const auto levelId = _cases->CurrentLevelId();
    CompletedCaseLevel::IsLevelCompletedFirstTime = !_casesSave->IsCompletedLevel(_cases->CurrentSeasonId(), levelId);
    _casesSave->SavePassedLevel(levelId);
    CompletedCaseLevel::IdLevelCompleted = levelId;
    _services.Analytics->cases_levels_completed_cum();
}

void LevelCompletion::CompleteStoryLevel(int index)
{
    const auto eventId = _stories->CurrentEventId();
    if (!eventId)
        return;
    const int earlierLevels = _stories->GetCountLevelsInPrevEvents();
    const int picture = _stories->GetCurrentPictureIndex();
    _stories->LastCompletedLevelPictureIndex = picture;
    _storiesSave->StoreData(*eventId, index - earlierLevels + 1);
    if (_stories->GetOpenedLevelsForPicture(picture) >= _stories->GetLevelsInPicture(picture)) {
        const auto reward = _stories->GetReward(picture);
        _services.Hints->GrantHints(reward.Type, reward.Amount, false);
    }
}

}
