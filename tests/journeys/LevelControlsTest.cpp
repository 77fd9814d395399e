/*
 * Tries the controls around a level's board: hints and their price, the mark switch, skipping, the
 * pause menu and the clue ticks. Most tests set remote values first, open the first easy level
 * with OpenLevel, and then set coins or hints directly in the save data. Remote values have to
 * come before OpenLevel, since that starts the game. Results are read from the save data, the
 * screen, the logged events and the stored preferences.
 */
#include "journeys/LevelJourney.h"

#include "contracts/IMainMediator.h"
#include "data/saves/ICommonSaveData.h"
#include "platform/LifeCycle.h"
#include "platform/Localization.h"

namespace journeys {
namespace {

class LevelControls : public LevelJourney {
protected:
    // A reference into the live save data, so tests can set the balance as well as read it.
    int& Coins() { return Game.Get<data::ICommonSaveData>().GetShopSaveData().UserCoins; }
    bool IsTicked(int clue)
    {
        return Game.Find(QString("levels/ea0001_CLUE_%1").arg(clue))->property("checked").toBool();
    }
};

TEST_F(LevelControls, ABoughtHintIsPaidOnceAndLeavesNoDebt)
{
    OpenLevel();
    Hints().SetHintsRevealCell(0);
    // Exactly the price of one hint. If each of the three taps charged, the balance would end at
    // -60.
    Coins() = 30;

    Game.Tap("hints/reveal_cell");
    Game.Tap("hints/reveal_cell");
    Game.Tap("hints/reveal_cell");
    support::TapCell(Game, support::TrueCell(Game, 0));

    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(Hints().HintsRevealCell(), 0);
    EXPECT_EQ(Level().CorrectCellCount(), 1);
}

TEST_F(LevelControls, OneCoinShortOpensTheShop)
{
    OpenLevel();
    Hints().SetHintsRevealCell(0);
    // Together with the test above, this fixes the price at 30.
    Coins() = 29;

    Game.Tap("hints/reveal_cell");
    Game.Step(1);

    EXPECT_EQ(Coins(), 29);
    EXPECT_FALSE(Game.Shows("hints/reveal_cell/info"));
    EXPECT_EQ(Game.Events("store_open").size(), 1);
}

TEST_F(LevelControls, WithoutPricesAVideoSwitchesTheRevealOn)
{
    Game.SetRemote("store_android", {{"enabled", false}});
    OpenLevel();
    Hints().SetHintsRevealCell(0);

    Game.Tap("hints/reveal_cell");
    Game.Step(0.5);
    EXPECT_FALSE(Game.Shows("hints/reveal_cell/info"));

    // Paying only runs the callbacks of the request, so the hints are granted first and are in
    // stock when the game hears of the reward.
    Hints().GrantHints(contracts::BoosterType::RevealCell, 3, true);
    Ads.Pay();
    Game.Step(0.5);
    EXPECT_TRUE(Game.Shows("hints/reveal_cell/info"));
}

TEST_F(LevelControls, ClearingMistakesReportsWhatItFound)
{
    OpenLevel();
    Hints().SetHintsClearMistakes(2);
    support::CheckCell(Game, support::TrueCell(Game, 0));
    support::CheckCell(Game, support::WrongCell(Game, 4));

    Game.Tap("hints/clear_mistakes");
    // Pressed while the review still has input switched off, so it must not open the pause menu.
    Game.Back();
    Game.WaitFor("Wrong marks found: 1");
    EXPECT_FALSE(Game.Shows("pause/title")) << "a menu opened while input is off could not be closed";
    Game.Tap("common/ok");
    Game.WaitUntilGone("common/ok");
    // The wrong mark is gone and the correct one stays.
    EXPECT_EQ(Marks(), 1);

    Game.Tap("hints/clear_mistakes");
    auto* faded = &Game.WaitFor("hints/review/none");
    // The fade may be set on any ancestor, so the search climbs to the first item that is not
    // fully opaque. If nothing fades, it ends at the root with opacity 1 and the check fails.
    while (faded->parentItem() && faded->opacity() == 1)
        faded = faded->parentItem();
    EXPECT_LT(faded->opacity(), 1) << "the review fades in each time";
    EXPECT_EQ(Hints().HintsClearMistakes(), 0);
}

TEST_F(LevelControls, TheSwitchFollowsTapsAndDragsPastHalfway)
{
    OpenLevel(true);
    const auto centre = Game.CentreOf(Game.WaitFor("game/switcher"));

    // Both drags start from the same centre. 40 pixels fall short of halfway and the switch
    // returns to Check, while 70 carry it over to Cross.
    Game.Drag(centre, centre + QPointF(40, 0));
    EXPECT_EQ(Game.DescriptionOf("game/switcher"), "Check");
    Game.Drag(centre, centre + QPointF(70, 0));
    EXPECT_EQ(Game.DescriptionOf("game/switcher"), "Cross");

    support::TapCell(Game, support::WrongCell(Game, 0));
    // Mistakes are limited here, so a check on this cell would have cost a life. A cross does not.
    EXPECT_EQ(Level().Lives(), 3);

    Game.Tap("game/switcher");
    EXPECT_EQ(Game.DescriptionOf("game/switcher"), "Check");
}

TEST_F(LevelControls, AFreeSkipWaitsForItsCountdown)
{
    Game.SetRemote("level_skip_mode_main", {{"android", "Interstitial"}});
    Game.SetRemote("ads_level_skip_delay", {{"android", 30}});
    OpenLevel();
    EXPECT_FALSE(Game.Find("generic/skip")->isEnabled());

    Game.Step(30);
    Game.Tap("generic/skip");
    Game.WaitFor("win/next_level");
    // In this mode the skip must not ask for a rewarded video, which would be held in Video.
    EXPECT_FALSE(Ads.Video);
}

TEST_F(LevelControls, TheLastEasyLevelLeadsToTheFirstNormalOne)
{
    OpenLevel();
    // The override has to be in place before the relaunch that picks the level. It saves winning
    // all the easy levels before it.
    puzzle::GameState::level_override = 99;
    Game.Get<contracts::IMainMediator>().RelaunchLevel("main");
    Game.Step(1);
    support::SolveLevel(Game);
    TapWhenSettled("win/next_level");
    support::WaitForLevel(Game);

    EXPECT_EQ(support::LevelInPlay(Game), "no0001");
}

TEST_F(LevelControls, BackTwiceOnThePauseMenuMinimisesOnlyWhenQuick)
{
    OpenLevel();
    int minimised = 0;
    const auto counting = Game.Get<platform::LifeCycle>().MinimizeRequested.Subscribe([&] { ++minimised; });
    Game.Tap("game/pause");
    Game.WaitFor("pause/resume");

    Game.Back();
    // After 2.1 seconds the first press no longer counts, so the second starts a new pair. The
    // third follows at once and completes it.
    Game.Step(2.1);
    Game.Back();
    EXPECT_EQ(minimised, 0);
    Game.Back();
    EXPECT_EQ(minimised, 1);
}

TEST_F(LevelControls, RulesTickCluesButLeaveThePlayersTicksAndTheLastClue)
{
    // The triple [0, 0, 1] names the cell tapped below as {1, 0}, so one mark meets the rules of
    // clues 1, 2 and 4. The triples starting [9, ...] and [0, 7, ...] point outside the board.
    Game.SetRemote("level_validator", nlohmann::ordered_json::parse(R"({"IsActiveAndroid": true, "Clues": [
        {"Id": "ea0001", "clue_condition": [
            {"positive": [[0, 0, 1], [9, 0, 0], [0, 7, 7]]},
            {"positive": [[0, 0, 1]]},
            {"negative": [[0, 0, 0]]},
            {"positive": [[0, 0, 1]]}]}]})"));
    OpenLevel();
    Game.Tap("levels/ea0001_CLUE_2");
    support::CheckCell(Game, support::CellAt(Game, {1, 0}));

    EXPECT_TRUE(IsTicked(1)) << "conditions that name no cell are skipped";
    EXPECT_FALSE(IsTicked(3)) << "an automatic cross is not the player's cross";
    // Clue 4 has the same rule as clue 2, but the last clue is not ticked by a rule before the
    // level is solved.
    EXPECT_FALSE(IsTicked(4));
    Game.Tap("levels/ea0001_CLUE_1");
    Game.Tap("levels/ea0001_CLUE_2");
    EXPECT_TRUE(IsTicked(1) && IsTicked(2)) << "a tick stays while its rule holds";

    // Another tap takes the mark away. Clue 1 was ticked by its rule and loses the tick, while
    // clue 2 was ticked by hand and keeps it.
    support::TapCell(Game, support::CellAt(Game, {1, 0}));
    EXPECT_FALSE(IsTicked(1));
    EXPECT_TRUE(IsTicked(2));
    // Each id is the level's id with the clue's number added, so ea00012 is clue 2 of ea0001.
    EXPECT_EQ(Game.Prefs().GetString("manual_cluse"),
              R"([{"id":"ea00011","state":"none"},{"id":"ea00012","state":"manual"},)"
              R"({"id":"ea00013","state":"none"},{"id":"ea00014","state":"none"}])");

    support::SolveLevel(Game);
    EXPECT_TRUE(IsTicked(3) && IsTicked(4));
    EXPECT_EQ(Game.Prefs().GetString("manual_cluse"), "[]");
    // One event for each clue, although clue 1 lost its tick on the way.
    EXPECT_EQ(Game.Events("clue_complete").size(), 4);
}

TEST_F(LevelControls, AnUntickedClueSpringsPastNothingBeforeItsTickGoes)
{
    OpenLevel();
    Game.Tap("levels/ea0001_CLUE_2");
    Game.Step(0.5);
    QQuickItem* tick = nullptr;
    for (auto* item : Game.Find("levels/ea0001_CLUE_2")->parentItem()->findChildren<QQuickItem*>()) {
        if (QString(item->metaObject()->className()).startsWith("Icon") && item->property("name") == "check")
            tick = item;
    }
    ASSERT_TRUE(tick && tick->isVisible());

    Game.Tap("levels/ea0001_CLUE_2");
    bool sprang = false;
    // The scale is below zero for a few frames only, so time moves one frame at a time. A longer
    // step could jump over it.
    for (int frame = 0; frame < 30; ++frame) {
        Game.Time.Frame();
        sprang = sprang || (tick->scale() < 0 && tick->isVisible());
    }
    EXPECT_TRUE(sprang);
    EXPECT_EQ(tick->scale(), 0);
    EXPECT_FALSE(tick->isVisible());
}

TEST_F(LevelControls, WithTheRulesOffCluesArePlainAndNothingIsStored)
{
    Game.SetRemote("level_validator", nlohmann::ordered_json::parse(R"({"IsActiveAndroid": false, "Clues": []})"));
    OpenLevel();
    Game.TapAt(Game.CentreOf(Game.WaitFor("levels/ea0001_CLUE_1")));
    support::SolveLevel(Game);

    // With rules on, a solved level leaves an empty list under this key. With rules off, the key
    // must not exist at all.
    EXPECT_FALSE(Game.Prefs().HasKey("manual_cluse"));
}

TEST_F(LevelControls, AnExtraClueFollowsTheLanguage)
{
    Game.SetRemote("levels_simplifier_android", nlohmann::ordered_json::parse(R"({"casual": {"enabled": true,
        "langs": "ru", "levels": [{"id": "no0001", "extra_clues_position": "Top", "extra_clues_value": [1, 2]}]}})"));
    // Opens the normal levels to a player who has not won the easy ones.
    Game.SetRemote("selector_lock_enabled", false);
    support::StartAtMenu(Game);
    support::PlayFromMenu(Game, "normal");
    EXPECT_FALSE(Game.Shows("levels/no0001_EXTRA_CLUE_1"));

    Game.Get<platform::Localization>().SetLanguage("Russian");
    Game.Step(0.1);
    Game.WaitFor("levels/no0001_EXTRA_CLUE_1");
    // A frame is drawn so that the new clue is laid out before the positions are compared. A
    // smaller y is higher on the screen.
    Game.DrawFrame();
    EXPECT_LT(Game.CentreOf(Game.WaitFor("levels/no0001_EXTRA_CLUE_1")).y(),
              Game.CentreOf(Game.WaitFor("levels/no0001_CLUE_1")).y());
}

}
}
