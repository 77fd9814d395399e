/*
 * Keeps the player's progress in one record, loaded on construction and written back whole by each
 * method that changes it.
 */
#include "blockpuzzle/persistence/BlockPuzzleUserData.h"

namespace blockpuzzle {

BlockPuzzleUserData::BlockPuzzleUserData(platform::PreferenceStore& store)
    : _persistenceHandler(store, PlayerPrefsKey, "BlockPuzzleUserData"), _record(_persistenceHandler.Load())
{}

void BlockPuzzleUserData::GrantKeys(std::uint64_t count)
{
    _record.Keys += count;
    Save();
    platform::Log::Info("-bp Grant keys: {}", count);
    // Comes after the save, so listeners already read the new count.
    OnKeyAdded.Raise();
}

bool BlockPuzzleUserData::TryUseKeys(std::uint64_t count)
{
    // The count is unsigned, so taking 5 from 3 would wrap round to a huge number.
    if (_record.Keys < count)
        return false;
    _record.Keys -= count;
    // Its save also stores the reduced key count.
    ResetCurrentFinishedAttempts();
    return true;
}

void BlockPuzzleUserData::IncrementFinishedAttempts()
{
    ++_record.AttemptsFinishedTotal;
    ++_record.AttemptsFinishedCurrent;
    Save();
}

void BlockPuzzleUserData::ResetCurrentFinishedAttempts()
{
    _record.AttemptsFinishedCurrent = 0;
    Save();
}

bool BlockPuzzleUserData::TryUpdateBestScore(std::uint64_t earnedScore)
{
    // The blank record holds 0, so a first run that scores 0 is not a best one.
    if (_record.BestScore >= earnedScore)
        return false;
    _record.BestScore = earnedScore;
    Save();
    return true;
}

void BlockPuzzleUserData::SetTutorialFinished()
{
    _record.IsTutorialFinished = true;
    Save();
}

void BlockPuzzleUserData::Reset()
{
    // Clears the tutorial flag too, so the tutorial counts as unfinished again.
    _record = {};
    Save();
}

void BlockPuzzleUserData::Save()
{
    _persistenceHandler.Save(_record);
}

}
