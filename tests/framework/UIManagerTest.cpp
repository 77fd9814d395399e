/*
 * Tests the life of a panel through requests that overlap: show, update, hide, change and restart.
 * Callbacks and the manager's events write to one list, so its contents tell which requests took
 * effect and in which order, while the children of the canvas tell which views exist. Showing and
 * hiding take several frames, and most tests place a second request inside that time.
 */
#include "framework/FrameworkFixture.h"
#include "framework/panels/UIPanelAnimator.h"
#include "framework/popups/ConfirmPopupPanel.h"
#include "framework/popups/DialoguePopupPanel.h"
#include "platform/LifeCycle.h"

namespace framework {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Panels : public FrameworkFixture {
protected:
    Panels()
    {
        scope.Listen(Ui().EventPanelShow, Note("shown"));
        scope.Listen(Ui().EventPanelHide, Note("hidden"));
        scope.Listen(Ui().EventPanelChange, Note("changed"));
    }

    // The action captures the fixture and its own copy of the text, so it may run long after the
    // call that made it.
    platform::Action Note(const std::string& what)
    {
        return [this, what] { heard.push_back(what); };
    }

    void Show(const char* message)
    {
        Ui().ShowPanel<ConfirmPopupPanel>(ConfirmPopupPanelData{message}, {Note(message)});
    }
    void Hide(const char* note) { Ui().HidePanel<ConfirmPopupPanel>(Note(note)); }
    QList<QQuickItem*> Views() { return game.Get<Stage>().Canvas().childItems(); }

    std::vector<std::string> heard;
    // Declared last and so destroyed first, while the list that the listeners write to still
    // exists.
    platform::Scope scope;
};

TEST_F(Panels, OnlyTheRequestThatDidTheWorkIsCalledBack)
{
    Hide("hide of nothing");
    Show("first");
    Show("second");
    // A show only records the request; no view exists until time moves on. At 0.1 seconds the
    // panel is still not reported as shown.
    EXPECT_THAT(Views(), IsEmpty());
    game.Step(0.1);
    EXPECT_FALSE(Ui().IsShow<ConfirmPopupPanel>());
    game.WaitFor("first");
    Show("update");
    game.WaitFor("update");

    Hide("hide");
    Hide("hide again");
    // The panel stops counting as shown as soon as the hide is asked for, before its view is gone.
    EXPECT_FALSE(Ui().IsShow<ConfirmPopupPanel>());
    game.Step(1);

    // A hide with nothing to hide, a show that joins or updates another and a repeated hide all
    // stay silent. For the rest, the request's own callback comes before the manager's event.
    EXPECT_THAT(heard, ElementsAre("first", "shown", "hide", "hidden"));
    EXPECT_THAT(Views(), IsEmpty());
}

TEST_F(Panels, AHideCancelsAShowAtAnyPointInSilence)
{
    // Steps the hide through 0 to 13 frames after the show, from before the view exists into its
    // appearance. In all of these cases neither callback nor event may be heard.
    for (int frames = 0; frames < 14; ++frames) {
        Show("show");
        game.Time.Frames(frames);
        Hide("hide");
        game.Step(0.5);
        ASSERT_THAT(Views(), IsEmpty()) << frames;
    }
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(Panels, AShowDuringAHideMakesANewInstanceThatCanBeHiddenInTurn)
{
    Show("old");
    game.WaitFor("old");
    auto* old = Ui().TryGetPanel<ConfirmPopupPanel>();
    Hide("hide");
    Show("new");
    // The old instance is still on its way out when it asks to be hidden again. That request must
    // not reach the new panel of the same type, so two views exist at this moment.
    old->InvokeHidePanel();
    game.Step(0.1);
    EXPECT_EQ(Views().size(), 2);
    Hide("hide of the new one");
    game.Step(1);
    EXPECT_THAT(Views(), IsEmpty());
}

TEST_F(Panels, AChangeReplacesOnePanelByAnother)
{
    Show("old");
    game.WaitFor("old");
    heard.clear();

    Ui().ChangePanel<ConfirmPopupPanel, DialoguePopupPanel>(DialoguePopupPanelData{"new"}, {Note("callback")});
    game.Step(1);

    // A change raises its own event only; the hide and the show it consists of are not announced
    // separately.
    EXPECT_THAT(heard, ElementsAre("callback", "changed"));
    EXPECT_TRUE(Ui().IsShow<DialoguePopupPanel>());
    EXPECT_EQ(Ui().TryGetPanel<ConfirmPopupPanel>(), nullptr);
    EXPECT_EQ(Views().size(), 1);
}

TEST_F(Panels, AShowWaitsForADelayedAnimatorButNotForOneThatIsGone)
{
    Show("show");
    game.Time.Frame();
    const auto animators = Views().first()->findChildren<UIPanelAnimator*>();
    // Removes one animator in the middle of the show, which must then finish without waiting for
    // it.
    delete animators.first();
    game.WaitFor("show");

    // With a delay of 1 second on one animator the view is still there after 1.1, since its own
    // motion follows the delay. It must be gone 0.3 seconds later.
    animators.last()->HideConfig()->Delay = 1;
    Hide("hide");
    game.Step(1.1);
    EXPECT_TRUE(game.Shows("show"));
    game.WaitUntilGone("show", 0.3);
}

TEST_F(Panels, AFaultyRequestLeavesNothingBehind)
{
    game.ExceptionsExpected = true;
    EXPECT_THROW(Ui().ShowPanel("Unheard"), std::out_of_range);

    // A payload of the wrong type does not throw here, unlike the unknown name above, but fails
    // while the panel is being shown. The same type must remain usable afterwards.
    Ui().ShowPanel<ConfirmPopupPanel>(42);
    game.Step(0.5);
    EXPECT_THAT(Views(), IsEmpty());
    Show("again");
    game.WaitFor("again");
}

TEST_F(Panels, ARestartUnloadsPanelsInMidShowAndMidHide)
{
    Show("old");
    game.WaitFor("old");
    Hide("hide");
    Ui().ShowPanel<DialoguePopupPanel>();
    game.Step(0.1);
    heard.clear();

    // One panel is halfway through hiding and the other halfway through showing. Both views must
    // go within a frame, and their pending callbacks must not run later.
    game.Get<platform::LifeCycle>().RestartRequested.Raise();
    game.Time.Frame();

    EXPECT_THAT(Views(), IsEmpty());
    game.Step(1);
    EXPECT_THAT(heard, IsEmpty());
}

}
}
