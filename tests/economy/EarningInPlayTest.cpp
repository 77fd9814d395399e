/*
 * Obtains hints, a revive and a skipped level during play, by video or for coins, and checks that
 * what was earned or paid for is in the save. Each test opens a level, takes the offer and calls
 * Restart before its last check, so a grant held just in memory would not pass.
 */
#include "EconomyFixture.h"
#include "data/config/Preferences.h"
#include "data/saves/IProgressSaveData.h"
#include "economy/shop/ShopParams.h"
#include "puzzle/session/GameState.h"
#include "support/BoardPlayer.h"

namespace economy {
namespace {

/// What a level sells for a video or for coins, with the real adverts between the tap and the grant.
class EarningInPlay : public EconomyFixture {
protected:
    void OpenLevel()
    {
        Start();
        game.Get<data::Preferences>().SetLimitMistakes(true);
        // With no hints in stock, a tap on the hint has to obtain one first.
        game.Get<data::IHintSaveData>().SetHintsRevealCell(0);
        support::PlayFromMenu(game);
        support::WaitForLevel(game);
    }
};

TEST_F(EarningInPlay, HintsForAVideoOutlastTheLevel)
{
    game.SetRemote("store_android", {{"boosters", {{"prices_enabled", false}}}});
    OpenLevel();
    game.Tap("hints/reveal_cell");
    // The level is left before the video has been watched, so the reward has to reach the save
    // without it.
    Mediator().GoToMainMenu();
    WatchVideo();
    Restart();
    EXPECT_EQ(Hints(BoosterType::RevealCell), 3);
    EXPECT_EQ(Coins(), startingCoins);
}

TEST_F(EarningInPlay, AHintForCoinsStaysPaid)
{
    OpenLevel();
    game.Tap("hints/reveal_cell");
    support::TapCell(game, support::TrueCell(game, 0));
    game.Step(1);
    Restart();
    EXPECT_EQ(Coins(), startingCoins - game.Get<ShopParams>().PriceBoosterRevealCell());
}

TEST_F(EarningInPlay, ARevivedLevelGoesOnAfterARestart)
{
    OpenLevel();
    support::CheckCell(game, *support::DecidingCells(game).back());
    support::LoseLevel(game);
    game.WaitFor("second_chance/continue");
    game.Step(1.5);
    game.Tap("second_chance/continue");
    WatchVideo();
    game.WaitUntilGone("second_chance/title");
    game.Step(1);
    Restart();
    game.Tap("main_menu/continue");
    support::WaitForLevel(game);
    EXPECT_EQ(game.Get<puzzle::GameState>().Lives(), 1);
}

TEST_F(EarningInPlay, AReviveOutlastsQuittingWhileItsDialogFades)
{
    OpenLevel();
    support::CheckCell(game, *support::DecidingCells(game).back());
    support::LoseLevel(game);
    game.WaitFor("second_chance/continue");
    game.Step(1.5);
    bool paid = false;
    platform::Scope listening;
    listening.Listen(Mediation().Notices(AdFormat::Rewarded).RewardReceived, [&] { paid = true; });
    game.Tap("second_chance/continue");
    game.WaitUntil([&] { return paid; }, "the reward");
    listening.Clear();
    game.Step(0.2);
    // The reward has been announced, but the level still stands at 0 lives. Restarting at this
    // point shows that the revive was stored before the running level took it.
    ASSERT_EQ(game.Get<puzzle::GameState>().Lives(), 0);
    Restart();
    game.Tap("main_menu/continue");
    support::WaitForLevel(game);
    EXPECT_EQ(game.Get<puzzle::GameState>().Lives(), 1);
}

TEST_F(EarningInPlay, ASkippedLevelCountsOnce)
{
    OpenLevel();
    game.Tap("generic/skip");
    WatchVideo();
    game.WaitFor("win/next_level");
    Restart();
    // The skip and the win screen after it must add a single level between them.
    EXPECT_EQ(game.Get<data::IProgressSaveData>().TotalMapProgress(), 1);
}

}
}
