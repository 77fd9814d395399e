/*
 * Joins DataLayer to GoogleTest: each test begins on a started layer, with a log recorder and a
 * helper that stores a board.
 */
#pragma once

#include "data/DataLayer.h"

#include <gmock/gmock.h>

namespace data {

using enum Difficulty;
using testing::ElementsAre;

class DataFixture : public testing::Test, public DataLayer {
protected:
    void SetUp() override { Start(); }

    /// Stores a board as the level controller does.
    void Mark(Difficulty difficulty, const std::string& id, int cell = 1)
    {
        Common().SetSelectedDifficulty(difficulty);
        // StoreLevelProgress asks for the board through this requester, so the answer must be
        // subscribed first.
        const auto board = Progress().LevelProgressRequester.Subscribe([&] {
            return LevelProgressData{id, 3, {{0, cell}}};
        });
        Progress().StoreLevelProgress();
    }

    support::LogRecorder Log;
};

}
