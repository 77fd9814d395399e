/*
 * Gives access to the player's lasting progress, in part through the contracts interface. The
 * getters read a record in memory, and the changing methods save it through the persistence
 * handler before they return.
 */
#pragma once

#include "blockpuzzle/persistence/PlayerPrefsPersistenceHandler.h"
#include "contracts/IBlockPuzzleUserData.h"
#include "platform/Event.h"

namespace blockpuzzle {

/// What the player has earned in the mini-game. Every change is stored at once.
class BlockPuzzleUserData final : public contracts::IBlockPuzzleUserData {
public:
    // Under another key `Load` would find nothing, and the player would start from a blank record.
    static constexpr auto PlayerPrefsKey = "block_puzzle_save_data";
    // Static, so that a listener needs no reference to the instance.
    static inline platform::Event<> OnKeyAdded;

    explicit BlockPuzzleUserData(platform::PreferenceStore& store);

    bool IsTutorialFinished() const { return _record.IsTutorialFinished; }
    std::uint64_t Keys() const override { return _record.Keys; }
    std::uint64_t BestScore() const { return _record.BestScore; }
    std::uint64_t AttemptsFinishedTotal() const override { return _record.AttemptsFinishedTotal; }
    /// The runs that ended since keys were last spent.
    std::uint64_t AttemptsFinishedCurrent() const { return _record.AttemptsFinishedCurrent; }

    // Raises `OnKeyAdded` on each call, even for a count of 0.
    void GrantKeys(std::uint64_t count) override;
    // False changes nothing; true also restarts `AttemptsFinishedCurrent`.
    bool TryUseKeys(std::uint64_t count);
    void IncrementFinishedAttempts();
    void ResetCurrentFinishedAttempts();
    /// Equalling the best score is not enough.
    bool TryUpdateBestScore(std::uint64_t earnedScore);
    void SetTutorialFinished();
    void Reset();

private:
    struct Record {
        // These names are the stored format: a renamed one no longer matches the saves that exist.
        void Describe(auto& field)
        {
            field("tutorial_finished", IsTutorialFinished);
            field("keys", Keys);
            field("best_score", BestScore);
            field("attempts_finished_total", AttemptsFinishedTotal);
            field("attempts_finished_current", AttemptsFinishedCurrent);
        }

        // The defaults are what a new player starts with, and what `Reset` returns to.
        bool IsTutorialFinished = false;
        std::uint64_t Keys = 0;
        std::uint64_t BestScore = 0;
        std::uint64_t AttemptsFinishedTotal = 0;
        std::uint64_t AttemptsFinishedCurrent = 0;
    };

    void Save();

    // Has to stay above `_record`: members are initialized in order of declaration, and the
    // constructor loads the record through this handler.
    PlayerPrefsPersistenceHandler<Record> _persistenceHandler;
    Record _record;
};

}
