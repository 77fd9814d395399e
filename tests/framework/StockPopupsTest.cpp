#include "framework/FrameworkInstaller.h"
#include "framework/panels/UIManager.h"
#include "framework/popups/ConfirmPopupPanel.h"
#include "platform/Localization.h"
#include "support/GameDriver.h"

#include <gmock/gmock.h>

namespace framework {
namespace {

using testing::ElementsAre;

class StockPopups : public testing::Test {
protected:
    StockPopups()
    {
        game.Install = InstallFramework;
        game.Start();
    }

    UIManager& Ui() { return game.Get<UIManager>(); }

    support::GameDriver game;
};

TEST_F(StockPopups, ConfirmRunsItsActionOnceAndCloses)
{
    int presses = 0;
    Ui().ShowPanel<ConfirmPopupPanel>(
        ConfirmPopupPanelData{"Case closed.", {UiMessageBoardButtonType::Confirm, [&] { ++presses; }}});

    const auto button = game.CentreOf(game.WaitFor("Confirm"));
    game.Tap("Confirm");
    game.TapAt(button);
    game.WaitUntilGone("Case closed.");

    EXPECT_EQ(presses, 1);
    EXPECT_THAT(game.Audio.Heard, ElementsAre("click"));
}

TEST_F(StockPopups, LabelsFollowTheLanguage)
{
    Ui().ShowPanel<ConfirmPopupPanel>(ConfirmPopupPanelData{"Case closed."});
    game.WaitFor("Continue");

    game.Get<platform::Localization>().SetLanguage("Russian");

    EXPECT_TRUE(game.Shows("Продолжить"));
}

TEST_F(StockPopups, AnActionThatThrowsIsLoggedAndTheGameGoesOn)
{
    game.ExceptionsExpected = true;
    Ui().ShowPanel<ConfirmPopupPanel>(ConfirmPopupPanelData{"", {{}, [] { throw std::runtime_error("Jammed"); }}});

    game.Tap("common/continue");
    game.Tap("common/continue");

    EXPECT_THAT(game.Log.Texts(platform::LogType::Exception), ElementsAre("Jammed", "Jammed"));
}

}
}
