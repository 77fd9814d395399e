#pragma once

namespace contracts {

struct PackBoosters {
    int RevealCell = 0;
    int ClearMistakes = 0;
    int Skip = 0;
};

/// The reward packs that follow a won puzzle.
class ILevelUpRewardPacks {
public:
    virtual ~ILevelUpRewardPacks() = default;
    virtual PackBoosters GetPackBoosters(int packId) const = 0;
};

}
