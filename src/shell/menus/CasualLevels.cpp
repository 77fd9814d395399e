/*
 * Answers the main menu's questions about ordinary levels and starts the chosen one. Counts come
 * from the map and progress from the saves, and the two are compared afresh on each call.
 * StartNext and Continue both end in Start, which stores the selection and then lets the level
 * begin from the advert callback.
 */
#include "shell/menus/CasualLevels.h"

#include "data/levels/ILevelMapWrapper.h"
#include "data/saves/ICommonSaveData.h"
#include "data/saves/ILevelsSaveData.h"
#include "data/saves/IProgressSaveData.h"
#include "platform/Localization.h"

namespace shell {

using namespace contracts;

CasualLevels::CasualLevels(const data::ILevelMapWrapper& map, data::ICommonSaveData& common,
                           const data::IProgressSaveData& progress, data::ILevelsSaveData& levels,
                           const platform::Localization& localization, platform::Lazy<IAdManager> ads,
                           platform::Lazy<IMainMediator> mediator)
    : _map(map),
      _common(common),
      _progress(progress),
      _levels(levels),
      _localization(localization),
      _ads(ads),
      _mediator(mediator)
{}

int CasualLevels::Count(Difficulty difficulty) const
{
    return _map.LevelCount(difficulty);
}

// A difficulty without an entry counts as zero, which is also the index of its first level.
int CasualLevels::Progress(Difficulty difficulty) const
{
    return _progress.MapProgress().value_or(difficulty, 0);
}

bool CasualLevels::IsOffered(Difficulty difficulty) const
{
    return difficulty != Difficulty::Insane ||
           std::ranges::count(_map.InsaneLanguages(), _localization.CurrentLanguage()) > 0;
}

// With all levels completed at progress 50 and a map since grown to 60, this is true. A missing
// section has count -1, which no progress from zero up lies below, so it is false.
bool CasualLevels::HasNewLevels(Difficulty difficulty) const
{
    return _levels.IsAllLevelsWasCompleted(difficulty) && Progress(difficulty) < Count(difficulty);
}

bool CasualLevels::HasSnapshot() const
{
    return _progress.HasProgressData(GameMode::Casual);
}

// An absent snapshot and one that fails its own validity check give the same empty result, so
// Continue then does nothing.
std::optional<LevelLocation> CasualLevels::Begun() const
{
    const auto snapshot = _progress.GetProgressData(GameMode::Casual);
    if (!snapshot || !snapshot->IsValidSelf())
        return std::nullopt;
    return LevelLocation{_map.GetLevelDifficulty(snapshot->Id), _map.GetLevelLocation(snapshot->Id)};
}

// True only for a stored board of a main difficulty that sits exactly at the first added level: if
// that index is 50, a board at 51 does not count.
bool CasualLevels::BegunIsFirstNewLevel() const
{
    const auto begun = Begun();
    return begun && std::ranges::count(data::MainDifficulties, begun->Difficulty) > 0 &&
           begun->Index == _progress.GetIndexNewLevelInDifficulty(begun->Difficulty) && HasNewLevels(begun->Difficulty);
}

// Progress doubles as the index of the next level: with 12 done, index 12 is the thirteenth. Data
// of the earlier level is cleared first, which Continue must not do.
void CasualLevels::StartNext(Difficulty difficulty)
{
    _levels.ClearLevelRelatedData();
    Start({difficulty, Progress(difficulty)}, AdPlacementName::MainMenuNewGame);
}

void CasualLevels::Continue()
{
    if (const auto begun = Begun())
        Start(*begun, AdPlacementName::MainMenuContinueGame);
}

void CasualLevels::Start(LevelLocation level, AdPlacementName placement)
{
    // The selection is saved before the advert is requested, as StartLevel receives only the
    // placement and no level.
    _common.SetSelectedDifficulty(level.Difficulty);
    _common.SetSelectedLevelIndex(level.Index);
    // An advert opens a frame after it is asked for. A second tap in between replaces the first.
    _starting.Clear();
    _ads->ShowInterstitial(placement, _starting.Guard([this] { _mediator->StartLevel("main"); }));
}

}
