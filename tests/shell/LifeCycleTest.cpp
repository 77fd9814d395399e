#include "platform/LifeCycle.h"
#include "platform/Scenes.h"
#include "support/ReturningPlayer.h"

#include <gmock/gmock.h>

namespace shell {
namespace {

class Returning : public testing::Test {
protected:
    void LeaveFor(double seconds)
    {
        auto& lifeCycle = game.Get<platform::LifeCycle>();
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
    game.SetRemote("force_start_screen_open_timer", 10);
    StartAtMenu(game);
    PlayFromMenu(game);
    LeaveFor(11);
    EXPECT_FALSE(game.Shows("mainMenu"));

    game.Get<platform::Scenes>().Register("Elsewhere", [](platform::Container&) {});
    game.Get<platform::Scenes>().Load("Elsewhere");
    LeaveFor(9);
    EXPECT_FALSE(game.Shows("mainMenu"));
    LeaveFor(11);
    EXPECT_TRUE(game.Shows("mainMenu"));
}

}
}
