#pragma once

namespace contracts {

/// What the rest of the game needs to know of the chapter edition.
class IBlockPuzzleParams {
public:
    virtual ~IBlockPuzzleParams() = default;

    /// Whether the chapter menu and chapter levels are offered.
    virtual bool Enabled() const = 0;
    /// Where a chapter's next level stands among all chapter levels; 0 when there is no such chapter.
    virtual int GetLevelIndexForPlay(int storyNumber, int chapterNumber, int levelsCompleted) const = 0;
};

}
