/*
 * Starts the game under varied conditions and checks that it reaches the menu and sets up its
 * services properly. The tests cover the loader's timing, panel views, damaged remote values,
 * error reports, scheduled reminders and the cold-start advert. Some restart through the game's
 * own signal and others through the driver, since what has been done once must not be repeated.
 * Reminder tests depend on the test clock, which begins at noon.
 */
#include "economy/ads/AppOpenManager.h"
#include "framework/panels/UIPanels.h"
#include "modes/stories/DetectiveStoriesParams.h"
#include "platform/Assets.h"
#include "platform/Clock.h"
#include "platform/LifeCycle.h"
#include "platform/clients/LocalMediationClient.h"
#include "platform/clients/NotificationClient.h"
#include "shell/boot/CustomAppLoader.h"
#include "support/ReturningPlayer.h"

#include <gmock/gmock.h>

namespace shell {
namespace {

using testing::ElementsAre;
using Mediation = platform::LocalMediationClient;

class StartUp : public testing::Test {
protected:
    std::vector<std::string> PendingTimes()
    {
        std::vector<std::string> times;
        for (const auto& notification : game.Get<platform::LocalNotificationClient>().Pending())
            times.push_back(notification.FireTime.ToSortable().substr(8, 8));
        return times;
    }

    void RestartInProcess()
    {
        game.Get<platform::LifeCycle>().RestartRequested.Raise();
        // The game needs a moment to go down, or the wait could be satisfied by the old menu.
        game.Step(1);
        WaitForMenu(game);
    }

    support::GameDriver game;
};

TEST_F(StartUp, WaitsForTheSplashAndForNoTimeOut)
{
    SeedReturningPlayer(game);
    game.Start();
    game.Step(2.85);
    EXPECT_TRUE(game.Events("session_start").empty());
    // Nothing is reported at 2.85 seconds, and the loader then has 1.2 more to finish.
    game.WaitUntil([&] { return game.Get<CustomAppLoader>().IsDone(); }, "the loader", 1.2);

    EXPECT_THAT(game.Log.Texts(platform::LogType::Error), testing::IsEmpty());
    game.Step(8);
    // Zero would mean that work is due immediately, so a menu at rest has to give something else.
    EXPECT_NE(platform::Scheduler::Current().SecondsUntilWork(), 0.0) << "the menu never comes to rest";
}

TEST_F(StartUp, EveryPanelHasAViewThatLoads)
{
    game.Start();
    const auto& panels = game.Get<framework::UIPanels>().Entries();
    // The number is exact, so it changes whenever a panel is added or removed.
    EXPECT_EQ(panels.size(), 31);
    for (const auto& [id, entry] : panels)
        EXPECT_TRUE(game.Get<framework::Stage>().Load(entry.Qml)) << id;
}

class StartUpWithGarbage : public StartUp, public testing::WithParamInterface<const char*> {};

TEST_P(StartUpWithGarbage, InEachRemoteKeyStillReachesTheMenu)
{
    const auto defaults = nlohmann::json::parse(platform::assets::ReadText("config/defaults.json"));
    for (const auto& [key, value] : defaults.items()) {
        SCOPED_TRACE(key);
        support::SeedReturningPlayer(game);
        // Clears what the previous round set, so that exactly one key is damaged at a time.
        game.Options.RemoteConfigJson.clear();
        game.SetRemote(key, GetParam());
        game.Start();
        WaitForMenu(game);
        game.Quit();
    }
}

// One value is broken JSON and the other is valid JSON of an unexpected shape, so both parsing and
// reading are put to the test.
INSTANTIATE_TEST_SUITE_P(, StartUpWithGarbage, testing::Values("{\"android\": [oops", "[[-1]]"));

TEST_F(StartUp, AnExceptionIsReportedOnceAndCutShortAlsoAfterARestart)
{
    game.ExceptionsExpected = true;
    StartAtMenu(game);
    // The restart comes before the error, so a handler registered a second time would show up as a
    // second report.
    RestartInProcess();

    platform::Log::Error("Not an exception");
    platform::Guarded([] { throw std::runtime_error("  " + std::string(250, 'x')); });

    const auto reports = game.Events("game_critical_error");
    ASSERT_EQ(reports.size(), 1);
    // The message has two leading spaces and 250 letters. Exactly 99 letters remain, so the spaces
    // go before the text is cut; the other way round would leave 97.
    EXPECT_EQ(reports[0]["error_code"], std::string(99, 'x'));
}

TEST_F(StartUp, RemindersAvoidTheNightAndAreScheduledOnceInAProcess)
{
    // It is noon on the 10th.
    game.SetRemote("notification_delays", {{"session", {9, 10}}, {"daily", {45, 46}}, {"unknown", {1}}});
    StartAtMenu(game);
    // From noon, 9 hours give 21:00 and 46 give 10:00 on the 12th, and both stay. 10 hours give
    // 22:00 and 45 give 09:00, which count as night and move to the next 18:55. The unknown group
    // adds nothing.
    const auto expected = ElementsAre("10T21:00", "11T18:55", "12T10:00", "12T18:55");
    EXPECT_THAT(PendingTimes(), expected);

    RestartInProcess();
    EXPECT_THAT(PendingTimes(), expected);

    game.Time.JumpDate(9 * 3600);
    // Nine hours and a minute later the 21:00 reminder has fired, which leaves three.
    game.Step(61);
    EXPECT_EQ(PendingTimes().size(), 3);
}

TEST_F(StartUp, AStoryRemindersTextCountsTheHoursLeftAndIsNotMovedToTheEvening)
{
    const auto reminders = [&](double hoursLeft) {
        const auto finish = game.Get<modes::DetectiveStoriesParams>().CurrentEventFinishDate();
        // Earlier reminders are removed, so the titles returned come from the restart below.
        game.Get<platform::INotificationClient>().CancelAll();
        // The jump is relative: it takes the time left until the event ends, less the hours that
        // should remain.
        game.Time.JumpDate((finish - game.Time.Now()).TotalSeconds() - hoursLeft * 3600);
        game.Restart();
        WaitForMenu(game);
        std::vector<std::string> titles;
        for (const auto& notification : game.Get<platform::LocalNotificationClient>().Pending())
            titles.push_back(notification.Title);
        return titles;
    };
    // Of two times twelve hours apart, one is at night.
    game.SetRemote("case_enabled", {{"android", false}});
    game.SetRemote("notification_delays", {{"ds", {1, 13}}});
    StartAtMenu(game, {{"Map Progress", {{"Easy", 3}}}, {"Levels Passed", {"ea0001", "ea0002", "ea0003"}}});

    // The second reminder falls 12 hours before the end yet shares the text of the first, so the
    // text follows the hours left when it is scheduled. From 13 hours down, the later delay
    // reaches the end or passes it, and one reminder remains.
    EXPECT_THAT(reminders(25), ElementsAre("The story goes on", "The story goes on"));
    EXPECT_THAT(reminders(13), ElementsAre("Less than a day left"));
    EXPECT_THAT(reminders(9), ElementsAre("The trail is cooling"));
    EXPECT_THAT(reminders(7), ElementsAre("Last chance"));
}

TEST_F(StartUp, TheColdStartAdvertHoldsTheMenuBackUnlessItFails)
{
    game.SetRemote("app_open_ad", {{"coldstart_enabled", true}, {"ads_after_level", 2}});
    StartAtMenu(game, {{"Map Progress", {{"Easy", 2}}}});
    // The first start only brings in the remote values; the advert comes with the second.
    game.Restart();
    game.WaitFor("advert/close");
    // A load that this start did not ask for neither shows a second advert nor ends the first.
    game.Get<Mediation>().Load(platform::AdFormat::AppOpen, economy::AppOpenManager::GetKey());
    game.Step(5);
    EXPECT_FALSE(game.Shows("mainMenu"));
    game.Tap("advert/close");
    WaitForMenu(game);

    // A pointer to member picks which counter is set, so the same steps cover one failed load and
    // one failed show.
    for (const auto failure : {&Mediation::Script::FailingLoads, &Mediation::Script::FailingShows}) {
        game.Restart();
        game.Get<Mediation>().ScriptOf(platform::AdFormat::AppOpen).*failure = 1;
        WaitForMenu(game);
    }
    // The completed advert and the failed show each count as an attempt, while the failed load
    // does not. Only the completed one counts as shown.
    EXPECT_EQ(game.Events("appopen_coldstart_show", "appsflyer").size(), 2);
    EXPECT_EQ(game.Events("appopen_coldstart_shown", "appsflyer").size(), 1);
}

}
}
