/*
 * Exercises BlockPuzzleSaveData directly, with no container or storage. Keys buy chapters in
 * order, wins fill the open chapter and then open the next bought one, and a changed catalogue is
 * merged into the record before its states are worked out again. Tests read the outcome as a
 * string of chapter states or as a story, chapter and level triple.
 */
#include "data/saves/BlockPuzzleSaveData.h"
#include "platform/Random.h"

#include <gtest/gtest.h>

namespace data {

class BlockPuzzleSaveDataTest : public testing::Test {
protected:
    static BlockPuzzleStorieData Story(int number, int levels = 2)
    {
        // Three chapters costing 0, 5 and 10 keys; the parameter sets the length of the first, and
        // the others hold 2 levels each.
        return {number, "", {{0, "", levels}, {5, "", 2}, {10, "", 2}}};
    }

    void SetUp() override { Record.AddStory(Story(1), true); }

    /// A letter a chapter: locked, bought, open or completed.
    std::string States() const
    {
        std::string states;
        for (const auto& story : Record.Map) {
            for (const auto& chapter : story.Chapters)
                states += "LBOC"[static_cast<int>(chapter.Status)];
        }
        return states;
    }

    // Plays on from wherever the record stands, so a large count runs across chapters and stories.
    void Win(int levels)
    {
        while (levels-- > 0)
            Record.CompleteLevel();
    }

    BlockPuzzleSaveData Record;
};

TEST_F(BlockPuzzleSaveDataTest, ChaptersAreBoughtAndPlayedInOrder)
{
    // Four keys cannot pay for the 5-key chapter, so nothing is spent. Fifteen buy the 5- and
    // 10-key chapters, and story 2's free first chapter comes with them.
    Record.AddStory(Story(2), true);
    EXPECT_EQ(Record.TrySpendKeys(4), 0);
    EXPECT_FALSE(Record.CanOpenNewChapter(15));
    EXPECT_EQ(Record.TrySpendKeys(15), 15);
    EXPECT_EQ(States(), "OBBBLL");
    // Story 1 takes six wins (2 + 2 + 2), so the seventh is the first in story 2 and the triple
    // ends in 1. Of the next two wins, one completes that chapter and the other finds nothing
    // bought to play and changes nothing.
    Win(7);
    EXPECT_EQ(Record.GetDataForPlayLevel(), (BlockPuzzlePlayData{2, 1, 1}));
    Win(2);
    EXPECT_EQ(States(), "CCCCLL");
    EXPECT_EQ(Record.GetDataLastCompletedOrPlayLevel(), (BlockPuzzlePlayData{2, 1, 2}));
    EXPECT_EQ(Record.GetNearChapterWithKeys(), std::pair(1, 1));
    EXPECT_TRUE(Record.CanOpenNewChapter(5));
}

TEST_F(BlockPuzzleSaveDataTest, ANewCatalogueKeepsProgress)
{
    // The first chapter grows to 5 levels and gets 3 wins, then shrinks to 2. It counts as
    // completed and the win left over (3 - 2 = 1) goes to chapter 2, which remains although the
    // shorter catalogue omits it.
    Record.UpdateStory(Story(1, 5));
    Record.TrySpendKeys(5);
    Win(3);
    Record.UpdateStory({1, "", {{0, "", 2}}});
    Record.UpdateStoriesStates();
    EXPECT_EQ(Record.GetDataForPlayLevel(), (BlockPuzzlePlayData{1, 2, 1}));

    // Growing the chapter to 9 levels does not reopen it once completed.
    Record.UpdateStory(Story(1, 9));
    Record.UpdateStoriesStates();
    EXPECT_EQ(States(), "COL");
    EXPECT_TRUE(Record.IsCompletedFirstChapter());
}

TEST_F(BlockPuzzleSaveDataTest, RepeatsAnotherStoryWhenThereIsOne)
{
    platform::Random random(1);
    EXPECT_EQ(Record.GenerateNewCustomStoryNumber(random), 1);
    Record.AddStory(Story(2), true);
    // Number 1 is added last, so story 2 is the only other one to repeat. With a single story, as
    // above, that same story is returned.
    Record.AddStory(Story(1), false);
    EXPECT_EQ(Record.GenerateNewCustomStoryNumber(random), 2);
}

}
