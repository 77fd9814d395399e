/*
 * Drives the whole game through consent, adverts, privacy choices and deletion, and then checks
 * which events were recorded. Recorded reads the journal files from the data folder and gathers
 * the names of their events, while Game.Events is asked where the content or the number of events
 * matters. Remote values and service settings are set before Game.Start(), so that the game begins
 * with them.
 */
#include "contracts/IAdManager.h"
#include "platform/PreferenceStore.h"
#include "platform/clients/AnalyticsJournal.h"
#include "support/BoardPlayer.h"
#include "support/ReturningPlayer.h"

#include <gmock/gmock.h>

#include <fstream>
#include <set>

namespace journeys {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;

/// What the privacy policy and the README promise, seen in the whole game.
class Privacy : public testing::Test {
protected:
    Privacy() { Game.SetRemote("level_up_reward_android", {{"enabled", false}}); }

    void OpenPrivacyPage()
    {
        for (const auto* term : {"main_menu/settings", "settings/about_page/title", "settings/privacy_page/title"})
            Game.Tap(term);
    }

    // Shows a rewarded video and steps time on until the player can go back to the game. The
    // reward does nothing, since the tests look at the records and not at the prize.
    void WatchAVideo()
    {
        Game.Get<contracts::IAdManager>().ShowRewarded(contracts::BoosterType::RevealCell, {.Rewarded = [] {}});
        Game.Step(5.5);
        Game.Tap("advert/back_to_game");
        Game.Step(1.5);
    }

    /// The name of every event in any journal.
    std::set<std::string> Recorded() const
    {
        std::set<std::string> names;
        // With an error code a missing folder gives an empty range instead of an exception, so no
        // journals means no names. A line that is not JSON or has no event still throws and fails
        // the test.
        std::error_code noFolder;
        for (const auto& file : std::filesystem::directory_iterator(Game.Device.DataFolder() / "analytics", noFolder)) {
            std::ifstream lines(file.path());
            for (std::string line; std::getline(lines, line);)
                names.insert(nlohmann::json::parse(line).at("event").get<std::string>());
        }
        return names;
    }

    support::GameDriver Game;
};

TEST_F(Privacy, RecordingBeginsBeforeConsentAndTheTokenStaysOutOfTheLog)
{
    Game.SetService("stand_ins/messaging_token", "secret-token");
    Game.Start();
    Game.Tap("consent/accept");
    // Only the first of the two consent taps has been made here, so these events were recorded
    // before the consent was confirmed.
    EXPECT_THAT(Recorded(), IsSupersetOf({"_popup_show", "gdpr_show"}));

    Game.Tap("consent/confirm");
    support::WaitForBoard(Game);
    EXPECT_THAT(Recorded(), IsSupersetOf({"bi_install", "sessions_start_1", "session_start", "game_start_level"}));
    EXPECT_EQ(Game.Events("session_start").at(0).at("session_inhouse_id"), 1);
    // The token did reach the game and its record, which gives the next check its meaning: the log
    // lacks a token that was really in use.
    EXPECT_EQ(Game.Events("bi_install", "amplitude").at(0).at("firebase_device_token"), "secret-token");
    EXPECT_FALSE(Game.Log.Contains("secret-token"));
}

TEST_F(Privacy, AnAdvertsRevenueIsReportedOnceToEachClient)
{
    support::StartAtMenu(Game);
    WatchAVideo();
    // ElementsAre with a single element also demands that there is exactly one such event.
    EXPECT_THAT(Game.Events("af_ad_revenue", "appsflyer"),
                ElementsAre(nlohmann::ordered_json::parse(
                    R"({"monetization_network": "House", "mediation_network": 4, "revenue": 0, "currency": "USD",
                        "network_placement": "solving_tips", "ad_unit_id": "house-rewarded",
                        "ad_format": "REWARDED"})")));
    ASSERT_EQ(Game.Events("ad_revenue_paid").size(), 1);
    EXPECT_EQ(Game.Events("ad_revenue_paid")[0].at("ad_unit_name"), "house-rewarded");
}

TEST_F(Privacy, WithSharingOffOnlyTheDeclaredExceptionsAreRecorded)
{
    Game.SetRemote("selector_lock_enabled", false);
    support::StartAtMenu(Game);
    OpenPrivacyPage();
    for (const auto* term : {"settings/privacy_page/consent", "privacy_choices/advertising",
                             "privacy_choices/analytics", "privacy_choices/save", "privacy_choices/confirm"})
        Game.Tap(term);
    // Drops what was recorded while sharing was still on, so that the names found at the end come
    // from after the choice.
    Game.Get<platform::AnalyticsJournal>().Erase();

    Game.Restart();
    support::WaitForMenu(Game);
    WatchAVideo();
    support::PlayFromMenu(Game, "normal");
    support::SolveLevel(Game);
    Game.WaitFor("win/main_menu");
    // The set is sorted and has no duplicates, so this allows these two names and nothing else.
    EXPECT_THAT(Recorded(), ElementsAre("af_ad_revenue", "level_1_medium_finished"));
}

TEST_F(Privacy, DeletingTheDataErasesTheRecordsAndTheIdentifiers)
{
    support::StartAtMenu(Game);
    // Puts an entry in one more journal, so that the deletion has to reach that one as well.
    Game.Get<platform::AnalyticsJournal>().Append("crashes", "non_fatal", {});
    OpenPrivacyPage();
    Game.Tap("settings/privacy_page/delete");
    Game.Tap("settings/privacy_page/delete_confirm");
    Game.WaitFor("common/ok");
    // Has to be checked before the tap on "common/ok", which leads to a new first run with events
    // of its own.
    EXPECT_THAT(Recorded(), IsEmpty());
    for (const auto* key : {"AnalyticsData", "firebase_device_token", "AcceptPrivacyPolicy"})
        EXPECT_FALSE(Game.Prefs().HasKey(key)) << key;

    Game.Tap("common/ok");
    Game.WaitFor("consent/accept");
    EXPECT_THAT(Game.Events("session_start"), IsEmpty());
}

}
}
