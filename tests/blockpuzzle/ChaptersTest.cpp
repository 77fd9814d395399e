/*
 * Feeds in catalogues of stories and chapter prices as remote values and checks whether the mode
 * is on, which stories the saved map holds and what the menu shows. Keys pay for chapters as soon
 * as they are granted, so a wallet holds only what the next chapter was too dear for. A catalogue
 * changed after the start is looked at only after Restart.
 */
#include "blockpuzzle/chapters/BlockPuzzleParams.h"
#include "blockpuzzle/chapters/ChapterProgress.h"
#include "blockpuzzle/persistence/BlockPuzzleUserData.h"
#include "contracts/IMainMediator.h"
#include "data/levels/ILevelMapWrapper.h"
#include "data/saves/ICommonSaveData.h"
#include "platform/Assets.h"
#include "platform/Localization.h"
#include "support/ReturningPlayer.h"

#include <gmock/gmock.h>

namespace blockpuzzle {
namespace {

using nlohmann::ordered_json;
using testing::ElementsAre;

class Chapters : public testing::Test {
protected:
    /// Each story is its chapters' prices.
    void Offer(const std::vector<std::vector<int>>& stories)
    {
        ordered_json catalogue{{"enabled", true}, {"stories", ordered_json::array()}};
        for (const auto& prices : stories) {
            // Stories are numbered from 1 by their place, since the size is read before the story
            // is pushed. The image path leads out of the chapter folder: art/chapters/../logo.svg.
            ordered_json story{{"number", catalogue["stories"].size() + 1}, {"title", "common/play"}};
            for (const int price : prices)
                story["chapters"].push_back({{"keys", price}, {"image", "../logo"}, {"levels", 2}});
            catalogue["stories"].push_back(story);
        }
        game.SetRemote(Key, catalogue);
    }

    void Restart()
    {
        game.Restart();
        WaitForMenu(game);
    }

    std::vector<int> StoryNumbers()
    {
        std::vector<int> numbers;
        for (const auto& story : game.Get<data::ICommonSaveData>().GetBlockPuzzleSaveData().Map)
            numbers.push_back(story.Number);
        return numbers;
    }

    bool Enabled() { return game.Get<BlockPuzzleParams>().Enabled(); }

    static constexpr auto Key = "block_puzzle_mode_android";
    support::GameDriver game;
};

TEST_F(Chapters, ThePackagedCatalogueFitsTheContent)
{
    game.Options.RemoteConfigJson = platform::assets::ReadText("config/chapters.json");
    StartAtMenu(game);
    const auto& params = game.Get<BlockPuzzleParams>();
    ASSERT_TRUE(params.Enabled());

    for (const auto& story : params.Stories()) {
        EXPECT_TRUE(game.Get<platform::Localization>().HasTerm(story.title));
        for (int chapter = 1; chapter <= std::ssize(story.chapters); ++chapter) {
            const auto& [keys, image, levels] = story.chapters[chapter - 1];
            EXPECT_TRUE(platform::assets::Exists("art/chapters/" + image + ".svg"));
            // The level index counts from 0, so levels - 1 is the chapter's last. Its id joins
            // story, chapter and level: story 1, chapter 2 with 5 levels must end at bp1205.
            const int last = params.GetLevelIndexForPlay(story.number, chapter, levels - 1);
            EXPECT_EQ(game.Get<data::ILevelMapWrapper>().GetLevelIdByIndex(contracts::Difficulty::BlockPuzzle, last),
                      fmt::format("bp{}{}{:02}", story.number, chapter, levels));
        }
    }
}

TEST_F(Chapters, AreOnlyForThoseOfferedThemInTheirFirstSession)
{
    StartAtMenu(game);
    Offer({{0, 5, 5}});
    Restart();
    EXPECT_FALSE(Enabled());
}

TEST_F(Chapters, AreKeptThroughBadCatalogues)
{
    Offer({{0, 5, 5}, {5, 5, 5}});
    StartAtMenu(game);
    const auto stored = StoryNumbers();

    for (const auto* unusable : {"{", R"({"stories": []})", R"({"enabled": true, "stories": []})"}) {
        game.SetRemote(Key, unusable);
        Restart();
        EXPECT_FALSE(Enabled()) << unusable;
        EXPECT_TRUE(game.Shows("main_menu/play"));
    }

    // A usable catalogue, but not the first one, so equal numbers show that the stored map was
    // kept and not built again.
    Offer({{0}});
    Restart();
    EXPECT_TRUE(Enabled());
    EXPECT_EQ(StoryNumbers(), stored);
}

TEST_F(Chapters, KeysBuyInOrderWithOneRepeatStoryInReserve)
{
    Offer({{0, 5, 5}, {1, 1, 1}});
    StartAtMenu(game);
    auto& wallet = game.Get<BlockPuzzleUserData>();
    EXPECT_THAT(StoryNumbers(), ElementsAre(1, 2, 1));
    EXPECT_EQ(game.Get<ChapterProgress>().ShownStoryCount(), 2);

    // The first chapter costs nothing. 7 keys buy the second for 5 and leave 2, too few for the
    // third.
    wallet.GrantKeys(7);
    EXPECT_EQ(wallet.Keys(), 2);

    // 2 + 6 = 8 keys pay 5 for the last chapter of story 1 and 1 + 1 + 1 for story 2. The repeat
    // in reserve is then shown, and story 2 is added behind it as the new reserve.
    wallet.GrantKeys(6);
    EXPECT_EQ(wallet.Keys(), 0);
    EXPECT_THAT(StoryNumbers(), ElementsAre(1, 2, 1, 2));
    EXPECT_EQ(game.Get<ChapterProgress>().ShownStoryCount(), 3);
}

TEST_F(Chapters, OneStoryRepeatsItselfAndFreeOnesAreNotRepeated)
{
    Offer({{0, 0, 0}});
    StartAtMenu(game);
    EXPECT_THAT(StoryNumbers(), ElementsAre(1));

    // One price is enough for the story to repeat, and the map stored by the first start grows
    // from one entry to three.
    Offer({{0, 0, 1}});
    Restart();
    EXPECT_THAT(StoryNumbers(), ElementsAre(1, 1, 1));
}

TEST_F(Chapters, TheKeysOfARunFlyOnceToTheChapterTheyWillPayFor)
{
    Offer({{0, 5, 5}});
    StartAtMenu(game, {{"Block Puzzle Save Data", {{"Tutorial Chapter Showed", true}}}});
    auto& mediator = game.Get<contracts::IMainMediator>();
    auto& wallet = game.Get<BlockPuzzleUserData>();
    mediator.CloseMainMenu();
    game.Step(1);
    wallet.GrantKeys(4);
    // Three of the 4 keys are still to arrive, so the label starts at 4 - 3 = 1 and reaches 4 when
    // they have landed.
    mediator.ShowMainMenu({3});
    WaitForMenu(game);
    EXPECT_EQ(game.DescriptionOf("Play, Chapter 2"), "1/5");
    game.Step(3.2);
    EXPECT_EQ(game.DescriptionOf("Play, Chapter 2"), "4/5");

    wallet.GrantKeys(2);
    game.Step(0.1);
    EXPECT_EQ(game.DescriptionOf("Play, Chapter 3"), "1/5");
}

TEST_F(Chapters, AShortSwipeFallsBackAndALongerOneTurnsThePage)
{
    Offer({{0, 5, 5}, {5, 5, 5}});
    StartAtMenu(game, {{"Block Puzzle Save Data", {{"Tutorial Chapter Showed", true}}}});
    const auto& card = game.WaitFor("Play, Chapter 2");
    const auto start = game.CentreOf(card);
    const QPointF finger(540, start.y());

    // The second number is the distance from the start, not from the last swipe. 90 is too short
    // to turn, 200 turns a page of 1000, the next swipe finds no further page, and 200 the other
    // way returns to 0.
    for (const auto& [swipe, moved] : {std::pair{-90, 0}, {-200, -1000}, {-200, -1000}, {200, 0}}) {
        game.Drag(finger, finger + QPointF(swipe, 0));
        game.Step(0.5);
        EXPECT_NEAR(game.CentreOf(card).x() - start.x(), moved, 1) << swipe;
    }
}

}
}
