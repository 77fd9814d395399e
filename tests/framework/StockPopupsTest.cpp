/*
 * Exercises the ready-made popups: confirmation, dialogue, notification and the cover used for
 * transitions. Each test shows a popup through the UI manager, taps it or lets time pass, and
 * checks callbacks, labels, sounds or the log. Showing or updating a popup that is already open
 * changes the existing one, which several of these tests rely on.
 */
#include "framework/FrameworkFixture.h"
#include "framework/popups/ConfirmPopupPanel.h"
#include "framework/popups/DialoguePopupPanel.h"
#include "framework/popups/NotificationPopupPanel.h"
#include "framework/popups/TransactPanel.h"
#include "platform/Localization.h"

namespace framework {
namespace {

using testing::ElementsAre;

using StockPopups = FrameworkFixture;

TEST_F(StockPopups, ConfirmRunsItsActionOnceAndCloses)
{
    int presses = 0;
    Ui().ShowPanel<ConfirmPopupPanel>(
        ConfirmPopupPanelData{"Case closed.", {UiMessageBoardButtonType::Confirm, [&] { ++presses; }}});

    // The position is kept because the second tap must land on the same spot while the popup is
    // closing. It must neither run the action nor sound a second click.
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

    // No frame is stepped before the check, so the label has to follow the language at once.
    game.Get<platform::Localization>().SetLanguage("Russian");

    EXPECT_TRUE(game.Shows("Продолжить"));
}

TEST_F(StockPopups, AnActionThatThrowsIsLoggedAndTheGameGoesOn)
{
    game.ExceptionsExpected = true;
    Ui().ShowPanel<ConfirmPopupPanel>(ConfirmPopupPanelData{"", {{}, [] { throw std::runtime_error("Jammed"); }}});

    game.Tap("common/continue");
    // The popup stays open when its action throws, so the same button can be tapped again. Each
    // tap adds one entry to the log.
    game.Tap("common/continue");

    EXPECT_THAT(game.Log.Texts(platform::LogType::Exception), ElementsAre("Jammed", "Jammed"));
}

TEST_F(StockPopups, AnUpdatedDialogueKeepsItsLabelsAndCoversWhatIsBelow)
{
    bool declined = false;
    Ui().ShowPanel<ConfirmPopupPanel>(ConfirmPopupPanelData{"Below"});
    Ui().ShowPanel<DialoguePopupPanel>(DialoguePopupPanelData{"Leave?", {}, {UiMessageBoardButtonType::No}});
    game.WaitFor("No");
    // The update replaces the text and the action but not the label: the button still reads No
    // although Exit is passed, and tapping No runs the new action.
    Ui().UpdatePanel<DialoguePopupPanel>(
        DialoguePopupPanelData{"Really?", {}, {UiMessageBoardButtonType::Exit, [&] { declined = true; }}});
    game.WaitFor("Really?");
    // The lower popup is still open, but its button must not be found while the dialogue covers
    // it. The same wait succeeds once the dialogue has been answered.
    EXPECT_THROW(game.WaitFor("Continue", 1), std::runtime_error);

    game.Tap("No");

    EXPECT_TRUE(declined);
    game.WaitFor("Continue");
}

TEST_F(StockPopups, ANotificationStartsItsTimeAgainWhenUpdated)
{
    Ui().ShowPanel<NotificationPopupPanel>(NotificationPopupPanelData{"Saved"});
    game.Step(1.5);
    Ui().ShowPanel<NotificationPopupPanel>(NotificationPopupPanelData{"Saved again"});
    // At this point 3.4 seconds have passed since the first message and 1.9 since the second. The
    // text must vanish within another 0.6, so had the time not started again it would already be
    // gone.
    game.Step(1.9);
    EXPECT_TRUE(game.Shows("Saved again"));
    game.WaitUntilGone("Saved again", 0.6);

    // Even a lifetime of zero must take the popup through its whole course and leave no item on
    // the canvas.
    game.Get<CoreUIConfig>().NotificationLifeTimeSeconds = 0;
    Ui().ShowPanel<NotificationPopupPanel>(NotificationPopupPanelData{"Fleeting"});
    game.Step(0.5);
    EXPECT_TRUE(game.Get<Stage>().Canvas().childItems().isEmpty());
}

TEST_F(StockPopups, TheCoverMovesOnlyOnceShownAndCallsBackOnItsOwnTime)
{
    platform::Scope scope;
    SetTransactPanelOpen(Ui(), scope, false, false);
    game.Step(1);
    const auto& cover = *Ui().TryGetPanel<TransactPanel>();
    EXPECT_FALSE(cover.IsShow());

    bool called = false;
    // The 0.1 seconds count from the call and not from the cover's appearance: the callback has
    // run while the cover is still not shown, and 0.4 seconds later it is.
    SetTransactPanelOpen(
        Ui(), scope, false, false, [&] { called = true; }, 0.1);
    game.Step(0.1);
    EXPECT_TRUE(called);
    EXPECT_FALSE(cover.IsShow());
    game.Step(0.4);
    EXPECT_TRUE(cover.IsShow());
}

}
}
