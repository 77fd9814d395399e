/*
 * Checks the events that the analytics manager sends: which providers get them and with which
 * parameters. Start restarts the game on a given progress and empties the journals; a test then
 * calls event methods and compares what the journals hold. Receivers counts lines without touching
 * them, while Sent clears the journals of all providers, so counts, names and raw events have to
 * be read before Sent.
 */
#include "contracts/IAnalyticsManager.h"
#include "data/levels/LevelLibrary.h"
#include "data/saves/ICommonSaveData.h"
#include "data/saves/ILevelsSaveData.h"
#include "platform/Localization.h"
#include "services/ServicesFixture.h"

#include <QRegularExpression>

namespace services {

namespace {

using namespace contracts;

class CatalogueTest : public ServicesFixture {
protected:
    void Start(const ordered_json& progress = {{"Easy", 2}, {"Normal", 1}})
    {
        // Without the default parameters an event shows only its own.
        game.SetService("acquisition/enableUaEvents", false);
        game.Restart();
        // The save must be in place before LoadSave reads it, and the journals are emptied last so
        // that nothing sent while starting shows up in a test.
        game.Prefs().SetString("save_data", ordered_json{{"Map Progress", progress}}.dump());
        LoadSave();
        Events().SetBalanceVersion(9);
        ClearJournals();
    }

    // The index counts from zero and the events from one: index 2 is reported as level_number 3.
    void Select(Difficulty difficulty, int index)
    {
        Common().SetSelectedDifficulty(difficulty);
        Common().SetSelectedLevelIndex(index);
    }

    /// What one provider has received since the last call, with each level's story shortened to a tilde.
    std::string Sent(const std::string& provider = "amplitude")
    {
        auto text = QString::fromStdString(fmt::to_string(fmt::join(Journal(provider), "\n")));
        ClearJournals();
        // Runs while the quotes are still there, since they mark where a story ends; an escaped
        // quote inside the story is taken along. An empty value does not match and stays empty,
        // which the test of the next level relies on.
        text.replace(QRegularExpression(R"re((sublevel_id|sublvlid)":"(\\.|[^"\\])+")re"), R"(\1":~)");
        return text.remove('"').toStdString();
    }

    std::string Receivers()
    {
        std::string receivers;
        // The order fixes the meaning of each digit: "011" is appsflyer and firebase without
        // amplitude.
        for (const auto* provider : {"amplitude", "appsflyer", "firebase"})
            receivers += std::to_string(Journal(provider).size());
        return receivers;
    }

    IAnalyticsManager& Events() { return game.Get<IAnalyticsManager>(); }
    data::ICommonSaveData& Common() { return game.Get<data::ICommonSaveData>(); }
    const LevelData& Level(const std::string& id) { return game.Get<data::LevelLibrary>().GetLevel(id); }
};

TEST_F(CatalogueTest, EachKindOfRowHasItsParametersAndProviders)
{
    Start();
    Select(Difficulty::Easy, 2);
    auto& events = Events();
    const auto check = [this](const std::string& receivers, const std::string& expected) {
        // Has to come before Sent, which empties the journals. The text is then taken from
        // amplitude if it got the event, else from firebase, else from appsflyer.
        EXPECT_EQ(Receivers(), receivers) << expected;
        EXPECT_EQ(Sent(receivers[0] == '1' ? "amplitude" : receivers[2] == '1' ? "firebase" : "appsflyer"), expected);
    };

    events.session_start();
    check("111", "session_start {balance_version:9}");
    events.ad_revenue_paid("u", "BANNER", "net", 0.25);
    check("001", "ad_revenue_paid {ad_platform:AppLovin,ad_unit_name:u,ad_format:BANNER,ad_source:net,value:0.25,"
                 "currency:USD,af_revenue:0.25}");
    events.ad_interstitial_needed(AdPlacementName::WinScreenMain);
    check("011", "ad_interstitial_needed {}");
    events.ad_interstitial_fail(AdPlacementName::GameScreenWin, "204", "No fill");
    check("011", "ad_interstitial_fail {level_number:3,sublevel_id:~,placement:win,fail_reason:204 No fill,"
                 "balance_version:9}");
    events.ad_rewarded_cancel("p");
    check("011", "ad_rewarded_cancel {level_number:3,sublevel_id:~,balance_version:9,placement:p}");
    events.appopen_softlunch_shown(1, "p", 2, 3, "net");
    check("010", "appopen_softlunch_shown {count:1,placement:p,no_ads_fail:2,latency:3,network_name:net}");
    events.win_screen_level_up_reward_decline("ea0003", 1, true);
    check("011", "level_up_no_thanks {level_number:3,level_type:easy,glass:1,check:2,skip:3,reward:1}");
    events.booster_click(BoosterType::ClearMistakes, "use", "st1101");
    check("111",
          "booster_click {booster_type:booster2,action:use,level_type:event_normal,level_number:3,level_order:3}");
    // With no product, price, currency and product_id are written as null and the event still goes
    // out.
    events.inapp_purchase_failed(nullptr, platform::PurchaseFailureReason::PaymentDeclined);
    check("111", "inapp_purchase_failed {price:null,currency:null,screen_name:,product_id:null,quantity:1,"
                 "fail_reason:PaymentDeclined}");
    events.store_open("menu");
    check("011", "store_open {placement:menu,last_level_finished_number:33}");
    events.ds_screen_open(5);
    check("111", "event_screen_open {event_id:story5,show_count:0,levels_easy_count:2,levels_medium_count:1,"
                 "levels_hard_count:0,levels_insane_count:0}");
    events.cases_story_complete("cs0201");
    check("111", "cases_story_completed {event_id:season,level_type:case,chapter_id:doesnt exist,cs_level_number:0}");
    events.block_puzzle_game_start_level();
    check("111", "game_start_level {level_type:tessaly,level_number:3,level_order:3,keys:21,storie:0,chapter:0,"
                 "zerur_doku_current:23}");

    // Neither call leaves a trace: a skip without a mode sends nothing, and the Skip booster
    // throws before anything is sent.
    events.skip_level("ea0003", "p", LevelSkipMode::None);
    EXPECT_THROW(events.tap_to_get_booster(BoosterType::Skip), std::out_of_range);
    EXPECT_EQ(Receivers(), "000");
}

TEST_F(CatalogueTest, AStartedLevelIsDescribedInEnglishWithItsModesParametersLast)
{
    Start();
    world.ShopAndChapters = true;
    auto& localization = game.Get<platform::Localization>();
    // Taken while the language is still English, to compare with an event sent after the switch to
    // Russian.
    const auto story = localization.Text("levels/cs0102_STORY");
    localization.SetLanguage("Russian");
    Select(Difficulty::Cases, 1);
    Common().SetGameCustomMode(GameCustomMode::ROVOV_IRIDU);
    Events().game_start_level(Level("cs0102"), "menu");

    // Reads the raw event for its story, before Sent clears the journal and shortens the story to
    // a tilde.
    const auto sent = game.Events("game_start_level", "amplitude").at(0);
    EXPECT_EQ(sent.at("sublevel_id"), story.left(100).toStdString());
    // The count is checked against the texts: the clue with this number exists and the one after
    // it does not.
    const int clues = sent.at("clue");
    EXPECT_TRUE(localization.HasTerm(fmt::format("levels/cs0102_CLUE_{}", clues)));
    EXPECT_FALSE(localization.HasTerm(fmt::format("levels/cs0102_CLUE_{}", clues + 1)));
    EXPECT_EQ(Sent(), fmt::format("game_start_level {{level_number:2,level_order:4,sublevel_id:~,level_type:case,"
                                  "level_theme:{},sequence:false,sequence_type:none,is_tutorial_level:False,clue:{},"
                                  "extra_clue:0,placement:menu,keys:21,storie:0,chapter:0,zerur_doku_total:22,"
                                  "coins_balance:0,cs_chapter_id:4,cs_chapter_number:3_1,cs_season_parent_id:1,"
                                  "cs_level_number:2}}",
                                  Level("cs0102").NarrativeKey, clues));
}

TEST_F(CatalogueTest, ResultsCountAttemptsAndPointToTheNextLevel)
{
    Start({{"Easy", 100}});
    Select(Difficulty::Normal, 0);
    // Two restarts give attempts_count 2 on a failure but 3 on a completion, which counts the
    // finishing attempt too.
    for (int restart = 0; restart < 2; ++restart)
        game.Get<data::ILevelsSaveData>().IncrementLevelRestarts("no0001");
    Events().game_fail_level("no0001", 4, 5, "lives");
    EXPECT_EQ(Sent(), "game_fail_level {level_number:1,level_type:normal,sublevel_id:~,attempts_count:2,"
                      "correct_answers:4,incorrect_answers:5,sequence:false,sequence_type:none,fail_reason:lives}");
    Events().game_complete_level("no0001", true);
    EXPECT_THAT(Names("appsflyer"), ElementsAre("game_complete_level", "level_1_medium_finished"));
    EXPECT_EQ(Sent(), "game_complete_level {level_number:1,level_order:100,sublevel_id:~,level_type:normal,reason:skip,"
                      "revive_count:0,attempts_count:3,sequence:false,sequence_type:none,number_of_boosters:0}");
    Events().game_save_progress("no0001");
    EXPECT_THAT(Sent(), testing::EndsWith("level_open_number:2,level_open_sublvlid:~}"));
    // The level after ea0100 is given as 101 without a story, so the last field stays empty.
    Events().game_save_progress("ea0100");
    EXPECT_THAT(Sent(), testing::EndsWith("level_open_number:101,level_open_sublvlid:}"));
}

TEST_F(CatalogueTest, TheFirstIndexStandsForTheOpenChaptersLevel)
{
    Start();
    world.ShopAndChapters = true;
    // No level is selected here. The reported 13 comes from the chapter marked Opened, not from a
    // selected index plus one.
    Common().GetBlockPuzzleSaveData().Map = {{1, {{1, 5, 2, 0, BlockPuzzleChapterState::Opened}}}};
    Events().offer_show_popup("p");
    EXPECT_EQ(game.Events("offer_show_popup").at(0).at("level_number"), "13");
}

TEST_F(CatalogueTest, APurchaseGivesItsOrderNumberAndKeepsTheReceiptOutOfTheLog)
{
    Start();
    // The order id lies several layers deep: the receipt is JSON whose Payload is JSON text, and
    // the json field in that is JSON text again.
    const ordered_json payload{{"json", R"({"orderId": "order-7"})"}, {"signature", "private"}};
    // Needed for the sum checked at the end: the manager passes purchases on to this system, which
    // adds them to daily_iap_revenue.
    Events().SetCustomMarketingEventSystem(game.Get<ICustomMarketingEventsSystem>());
    Events().inapp_purchase_completed(
        {"coins", "1,99 €", 1.99, "EUR", ordered_json{{"Payload", payload.dump()}}.dump()});
    // An unreadable receipt costs the order number, not the event or the sum: 1.99 + 1.99 = 3.98.
    Events().inapp_purchase_completed({"coins", "1,99 €", 1.99, "EUR", "unreadable"});
    const std::string rest = ",price:1.99,currency:EUR,screen_name:,product_id:coins,quantity:1}";
    EXPECT_EQ(Receivers(), "022");
    EXPECT_EQ(Sent("firebase"), "inapp_purchase_completed {receipt_number:order-7" + rest +
                                    "\ninapp_purchase_completed {receipt_number:" + rest);
    EXPECT_FLOAT_EQ(game.Prefs().GetFloat("daily_iap_revenue"), 3.98F);
    EXPECT_FALSE(game.Log.Contains("private"));
}

TEST_F(CatalogueTest, MilestonesCloseAsTheDaysPass)
{
    constexpr double Day = 24 * 3600;
    Start({{"Easy", 7}});
    Events().level_N_finished();
    Events().ua_finish_level();
    // Three calls give two reports, for 2 and 3.
    for (int run = 0; run < 3; ++run)
        Events().bd_levels_N();
    // 13 keys pass the marks 9 and 13 together, and both are reported.
    Events().bd_keys_N(13);
    EXPECT_THAT(Names("firebase"),
                ElementsAre("level_7_finished", "ua_finish_level_7_d0", "ua_finish_level_7_d3", "ua_finish_level_7_d7",
                            "bd_levels_2_d0", "bd_levels_3_d0", "bd_keys_9_d0", "bd_keys_13_d0"));

    ClearJournals();
    // The clock reaches days 6, 7 and 8. By day 6 the d0 and d3 windows are closed, d7 is open
    // through day 7, and on day 8 nothing is sent. Keys add up over the calls: 13 + 50 = 63 passes
    // 61.
    for (const double days : {6, 1, 1}) {
        game.Time.JumpDate(days * Day);
        Events().ua_finish_level();
        Events().bd_keys_N(50);
    }
    EXPECT_THAT(Names("firebase"), ElementsAre("ua_finish_level_7_d7", "bd_keys_61_d7", "ua_finish_level_7_d7"));
}

}

}
