/*
 * Plain reward packs whose Describe hands each field with its configuration key to a visitor, so
 * one list ties the text to the struct.
 */
#pragma once

namespace economy {

struct LevelUpRewardPack {
    // A key must match the configuration; a field the visitor leaves alone stays 0.
    void Describe(auto& field)
    {
        field("id", Id);
        field("weight", Weight);
        field("booster_1", Booster_1);
        field("booster_2", Booster_2);
        field("skip", Skip);
        field("coins", Coins);
    }

    int Id = 0;
    int Weight = 0;
    int Booster_1 = 0;  ///< Reveal-cell hints.
    int Booster_2 = 0;  ///< Clear-mistakes hints.
    int Skip = 0;
    int Coins = 0;
};

struct BlockPuzzleLevelUpRewardPack {
    void Describe(auto& field)
    {
        field("id", Id);
        field("weight", Weight);
        field("key_multiplier", KeyMultiplier);
        field("coins", Coins);
    }

    int Id = 0;
    int Weight = 0;
    float KeyMultiplier = 0;
    int Coins = 0;
};

}
