/*
 * Checks the level-up reward from the weighted draw of a pack to the coins and hints still there
 * after a restart. Tests either load settings straight into the reward parameters, or put them in
 * the remote value before the game starts and then win a real level. The answer given on the
 * reward screen decides what is granted, and the later tests follow where it leads: the next
 * level, the next difficulty or the menu. The last test covers the separate popup that offers
 * extra coins.
 */
#include "EconomyFixture.h"
#include "contracts/IGameState.h"
#include "data/levels/ILevelMapWrapper.h"
#include "economy/rewards/ILevelUpRewardParams.h"
#include "framework/panels/UIManager.h"
#include "puzzle/session/GameState.h"
#include "support/BoardPlayer.h"

namespace economy {
namespace {

class Rewards : public EconomyFixture {
protected:
    // The packs are passed as JSON text and parsed here, so malformed text throws in the test
    // before the game sees it.
    static ordered_json Settings(const char* packs, int startLevel = 1, int minRewardedLevel = 100)
    {
        return {{"enabled", true},
                {"start_level", startLevel},
                {"min_rewarded_level", minRewardedLevel},
                {"rewards", ordered_json::parse(packs)}};
    }

    // The value decides whether collecting this first win needs a video: with 2 the pack is
    // granted at once, with 1 an advert comes first. The remote value has to be set before Start.
    void WinWithPack(int minRewardedLevel)
    {
        constexpr auto Pack = R"([{"id": 4, "weight": 1, "booster_1": 2, "skip": 1, "coins": 1500}])";
        game.SetRemote("level_up_reward_android", Settings(Pack, 1, minRewardedLevel));
        Start();
        support::PlayFromMenu(game);
        support::WaitForLevel(game);
        support::SolveLevel(game);
        game.WaitFor("level_up/collect");
        game.Step(1.5);
    }

    void ExpectSecondLevel()
    {
        // The won level still counts as finished until the next one begins, so reading the level
        // id earlier could give the old level. Locations count from 0, which makes 1 the second
        // level.
        game.WaitUntil([] { return !IGameState::IsFinished(); }, "the next level");
        EXPECT_EQ(game.Get<data::ILevelMapWrapper>().GetLevelLocation(game.Get<IGameState>().LevelData().Id), 1);
    }

    // The restart makes these checks read what was saved, not what was only in memory. One pack
    // gives 1500 coins, 3 + 2 = 5 cell reveals and 1 skip; with 0 packs the opening amounts must
    // be unchanged.
    void ExpectPacksAfterRestart(int packs)
    {
        Restart();
        EXPECT_EQ(Coins(), startingCoins + packs * 1500);
        EXPECT_EQ(Hints(BoosterType::RevealCell), 3 + packs * 2);
        EXPECT_EQ(Hints(BoosterType::Skip), packs);
    }

    ILevelUpRewardParams& Params() { return game.Get<ILevelUpRewardParams>(); }
};

TEST_F(Rewards, PacksAreDrawnByWeightWhateverTheWeights)
{
    Start(9);
    const auto draws = [this](const char* packs) {
        Params().Load(Settings(packs).dump());
        std::map<int, int> counts;
        for (int draw = 0; draw < 2000; ++draw)
            ++counts[Params().GetPackId()];
        return counts;
    };
    auto counts = draws(R"([{"id": 1, "weight": 0}, {"id": 2, "weight": 3}, {"id": 3, "weight": 1}])");
    EXPECT_EQ(counts[1], 0);
    // Weights 3 and 1 give 2000 * 3 / 4 = 1500 expected draws. The standard deviation is about 19,
    // so a margin of 80 is some four deviations and a chance failure is very rare.
    EXPECT_NEAR(counts[2], 1500, 80);
    // The two weights add up to 4294967294, more than a signed 32-bit sum can hold, and must still
    // share the draws equally.
    EXPECT_NEAR(draws(R"([{"id": 1, "weight": 2147483647}, {"id": 2, "weight": 2147483647}])")[2], 1000, 80);
    // These weights add up to 0, and the first pack is then drawn each time.
    EXPECT_EQ(draws(R"([{"id": 7, "weight": -5}, {"id": 8, "weight": 5}])")[7], 2000);
    // An unknown id gives the first pack of the settings loaded by the line above, so the order of
    // these two checks matters.
    EXPECT_EQ(Params().GetPackById(99).Id, 7);
}

TEST_F(Rewards, TheScreenNeedsEnoughLevelsAndSomePacks)
{
    Start(9);
    const auto offered = [this](const std::string& settings) {
        Params().Load(settings);
        return Params().CanShowWinScreen();
    };
    // Nine levels are done, so a start level of 9 is just reached and 10 is not. A pack without
    // any fields still counts as a pack.
    EXPECT_TRUE(offered(Settings("[{}]", 9).dump()));
    EXPECT_FALSE(offered(Settings("[{}]", 10).dump()));
    EXPECT_FALSE(offered(Settings("[]").dump()));
    // The empty list just before refused the screen, so this also shows that unreadable text does
    // not leave the previous settings in force.
    EXPECT_TRUE(offered("not JSON"));
}

TEST_F(Rewards, CollectGrantsThePackAndStartsTheNextLevel)
{
    WinWithPack(2);
    EXPECT_TRUE(game.Shows("1,500"));
    game.Tap("level_up/collect");
    ExpectSecondLevel();
    ExpectPacksAfterRestart(1);
}

TEST_F(Rewards, NoThanksGrantsNothing)
{
    WinWithPack(2);
    game.Tap("level_up/no_thanks");
    ExpectSecondLevel();
    ExpectPacksAfterRestart(0);
}

TEST_F(Rewards, AVideoCancelledAndThenWatchedGrantsOnceThoughItsScreenIsGone)
{
    WinWithPack(1);
    game.Tap("level_up/collect");
    // Closing the advert early grants nothing, and the collect button must remain usable for a
    // second try.
    CloseAdvert();
    EXPECT_EQ(Coins(), startingCoins);
    game.Tap("level_up/collect");
    // The panel goes away while the second advert is still open, so the grant cannot depend on the
    // panel being there when the video ends.
    game.Get<framework::UIManager>().HidePanel("LevelUpRewardWinScreen");
    WatchVideo();
    ExpectPacksAfterRestart(1);
}

class AfterLevelUp : public Rewards {
protected:
    // Runs before any test body, so the setting is in place at the first start. With 0 as the
    // lowest rewarded level, these tests collect their 5 coins without meeting an advert.
    AfterLevelUp() { game.SetRemote("level_up_reward_android", Settings(R"([{"weight": 1, "coins": 5}])", 0)); }

    void Answer(const QString& button)
    {
        game.WaitFor(button);
        game.Step(4);
        game.Tap(button);
        // Waiting for the button to go keeps a following Answer from finding the previous level's
        // screen.
        game.WaitUntilGone(button);
    }

    void WinAndAnswer(const QString& button)
    {
        support::WaitForBoard(game);
        support::SolveLevel(game);
        Answer(button);
    }

    std::string LevelId() { return game.Get<IGameState>().LevelData().Id; }
};

TEST_F(AfterLevelUp, TheLastTutorialLeadsToTheMenu)
{
    // The fixture's Start is not used because this save leads straight into a lesson instead of
    // the menu.
    support::SeedReturningPlayer(game, {{"Map Progress", {{"Tutorial", 2}}}});
    game.Start();
    game.WaitUntil([this] { return Mediator().IsInGameplay(); }, "the lesson");
    game.Step(2);
    game.Get<puzzle::GameState>().SkipTutorials();
    Answer("level_up/collect");
    support::WaitForMenu(game);
    EXPECT_EQ(Coins(), startingCoins + 5);
}

TEST_F(AfterLevelUp, TheLastEasyLevelLeadsToTheFirstNormalOne)
{
    Start();
    // The level count can only be asked of a running game, so the first start just reads it. The
    // second start seeds all easy levels but one, and the win completes the set.
    const int easyLevels = game.Get<data::ILevelMapWrapper>().LevelCount(Difficulty::Easy);
    game.Quit();
    Start(easyLevels - 1);
    support::PlayFromMenu(game);
    WinAndAnswer("level_up/no_thanks");
    support::WaitForBoard(game);
    EXPECT_EQ(LevelId(), game.Get<data::ILevelMapWrapper>().GetLevelIdByIndex(Difficulty::Normal, 0));
}

TEST_F(AfterLevelUp, AChapterIsPlayedInOrderAndEndsAtTheMenu)
{
    game.SetRemote("block_puzzle_mode_android", Packaged("config/chapters.json")["block_puzzle_mode_android"]);
    Start();
    game.Tap("The Balloon Post, Chapter 1");
    // Three levels at 5 coins each make the 15 expected at the end.
    for (const auto* level : {"bp1101", "bp1102", "bp1103"}) {
        support::WaitForBoard(game);
        ASSERT_EQ(LevelId(), level);
        WinAndAnswer("level_up/collect");
    }
    support::WaitForMenu(game);
    EXPECT_EQ(Coins(), startingCoins + 15);
}

TEST_F(Rewards, TheExtraIsDeclinedOnlyAfterAWhileAndItsCoinsAreSaved)
{
    Start();
    std::vector<int> answers;
    const BlockPuzzleCollectExtraPopupData offer{2, 40, [&](int keys) { answers.push_back(keys); }};
    Mediator().ShowCollectExtraPopup(offer);
    // The decline button is still hidden after 2.5 seconds, so the tap below has to wait for it to
    // appear.
    game.Step(2.5);
    EXPECT_FALSE(game.Shows("level_up/no_thanks"));
    game.Tap("level_up/no_thanks");
    game.WaitUntilGone("level_up/collect");

    Mediator().ShowCollectExtraPopup(offer);
    game.Tap("level_up/collect");
    WatchVideo();
    // Declining answers with 0 keys and the watched video with the 2 on offer. The 40 coins are
    // likewise credited once, although the offer was shown twice.
    EXPECT_THAT(answers, testing::ElementsAre(0, 2));
    Restart();
    EXPECT_EQ(Coins(), startingCoins + 40);
}

}
}
