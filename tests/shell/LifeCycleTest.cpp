/*
 * Simulates a player leaving the game and coming back, and checks which screen, signals or adverts
 * follow. Most absences are made by raising the focus and pause signals around a stretch of game
 * time; one test minimises the real window instead, to cover the path from the window to the
 * signal. Remote values are set before the start, because the rules under test take their limits
 * from them.
 */
#include "platform/LifeCycle.h"
#include "economy/ads/AppOpenManager.h"
#include "framework/stage/Stage.h"
#include "platform/Scenes.h"
#include "platform/clients/LocalMediationClient.h"
#include "support/ReturningPlayer.h"

#include <QQuickWindow>
#include <gmock/gmock.h>

namespace shell {
namespace {

class Returning : public testing::Test {
protected:
    void LeaveFor(double seconds)
    {
        auto& lifeCycle = game.Get<platform::LifeCycle>();
        // Focus goes before the pause and comes back after it, so the two signals nest. The last
        // second lets the game act on the return before the test looks.
        lifeCycle.FocusChanged.Raise(false);
        lifeCycle.PauseChanged.Raise(true);
        game.Step(seconds);
        lifeCycle.PauseChanged.Raise(false);
        lifeCycle.FocusChanged.Raise(true);
        game.Step(1);
    }

    support::GameDriver game;
};

TEST_F(Returning, ALongAbsenceLeadsToTheMenuExceptFromALevel)
{
    game.SetRemote("force_start_screen_open_on", 1);
    // The limit is 10 seconds, so 9 falls short and 11 exceeds it. The first 11 are spent on a
    // level, which must stay.
    game.SetRemote("force_start_screen_open_timer", 10);
    StartAtMenu(game);
    PlayFromMenu(game);
    LeaveFor(11);
    EXPECT_FALSE(game.Shows("mainMenu"));

    // An empty scene serves as a place that is neither the menu nor a level.
    game.Get<platform::Scenes>().Register("Elsewhere", [](platform::Container&) {});
    game.Get<platform::Scenes>().Load("Elsewhere");
    LeaveFor(9);
    EXPECT_FALSE(game.Shows("mainMenu"));
    LeaveFor(11);
    EXPECT_TRUE(game.Shows("mainMenu"));
}

TEST_F(Returning, AReturnIsHeardAfterServicesWereBuiltAnewWhileAway)
{
    StartAtMenu(game);
    auto& window = game.Get<framework::Stage>().Window();
    std::vector<bool> pauses;
    const auto listener =
        game.Get<platform::LifeCycle>().PauseChanged.Subscribe([&pauses](bool paused) { pauses.push_back(paused); });
    window.showMinimized();
    game.Get<platform::LifeCycle>().RestartRequested.Raise();
    game.Step(1);
    window.showNormal();
    QCoreApplication::processEvents();
    // The exact list catches both faults: a link to the window lost in the restart would leave out
    // the resume, and a doubled one would repeat a value.
    EXPECT_THAT(pauses, testing::ElementsAre(true, false));
}

TEST_F(Returning, FailedLoadsOfTheAppOpenAdvertDoNotMultiplyItsShow)
{
    game.SetRemote("app_open_ad", {{"softlaunch_enabled", true}});
    StartAtMenu(game);
    // These values are read before the fetch, so they hold from the second start.
    game.Restart();
    PlayFromMenu(game);
    // Two loads fail and four returns follow, which leaves room for a later load to succeed. If
    // each failed load left a handler behind, the one advert would be counted several times.
    game.Get<platform::LocalMediationClient>().ScriptOf(platform::AdFormat::AppOpen).FailingLoads = 2;
    for (int returns = 0; returns < 4; ++returns)
        LeaveFor(1);
    game.Tap("advert/close");
    game.Step(1);
    // A load that the game did not ask for shows nothing by itself.
    game.Get<platform::LocalMediationClient>().Load(platform::AdFormat::AppOpen, economy::AppOpenManager::GetKey());
    game.Step(1);

    const auto shows = game.Events("appopen_softlunch_show", "appsflyer");
    ASSERT_EQ(shows.size(), 1);
    EXPECT_EQ(shows[0]["placement"], "game");
    EXPECT_EQ(game.Events("appopen_softlunch_shown", "appsflyer").size(), 1);
}

}
}
