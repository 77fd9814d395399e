/*
 * Checks what lies beneath the panels: the canvas size, touch and back-key input, idle drawing and
 * sound effects. Tests act on the window through the driver and then read the stage, touch or
 * audio state. Input is given in canvas units, and changes to the window or the scene take effect
 * when a frame is stepped.
 */
#include "framework/FrameworkFixture.h"
#include "framework/popups/ConfirmPopupPanel.h"
#include "framework/sound/AudioManager.h"
#include "framework/stage/Display.h"
#include "platform/BackKey.h"
#include "platform/InputSwitch.h"
#include "platform/Scenes.h"
#include "platform/Touches.h"

#include <QAccessible>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

namespace framework {
namespace {

using testing::ElementsAre;
using Window = FrameworkFixture;

TEST_F(Window, TheCanvasFitsEveryShape)
{
    auto& stage = game.Get<Stage>();
    // The first two windows are scaled by 2 on both sides. The third is wider than 3:4, so the
    // canvas keeps that shape and follows the height alone: 960 becomes 1920, and the width stays
    // at 1440.
    const std::pair<QSize, QSizeF> cases[] = {
        {{540, 1200}, {1080, 2400}}, {{720, 960}, {1440, 1920}}, {{1600, 960}, {1440, 1920}}};
    for (const auto& [window, canvas] : cases) {
        stage.Window().resize(window);
        game.Time.Frame();
        EXPECT_EQ(stage.GetDisplay().CanvasSize(), canvas);
    }
    stage.GetDisplay().SetUnsafeMargins({0, 30, 0, 10});
    // Margins are in window pixels and the inset in canvas units. At the last window size the
    // scale is 1920 / 960 = 2, so 30 becomes 60.
    EXPECT_EQ(stage.GetDisplay().TopInset(), 60);
}

TEST_F(Window, NothingIsPressedWhileInputIsOff)
{
    int presses = 0;
    Ui().ShowPanel<ConfirmPopupPanel>(ConfirmPopupPanelData{"", {{}, [&] { ++presses; }}});
    auto& button = game.WaitFor("Continue");
    // An accessibility action reaches the button without any touch, so blocking touches alone
    // would not stop it.
    const auto pressByAssistiveTool = [&] {
        QAccessible::queryAccessibleInterface(&button)->actionInterface()->doAction("Press");
    };

    // The press starts while input is on and is released after it goes off, which must not count
    // as a tap.
    game.Press(game.CentreOf(button));
    game.Get<platform::InputSwitch>().Set(false);
    game.Release(game.CentreOf(button));
    game.TapAt(game.CentreOf(button));
    pressByAssistiveTool();
    EXPECT_EQ(presses, 0);

    game.Get<platform::InputSwitch>().Set(true);
    pressByAssistiveTool();
    EXPECT_EQ(presses, 1);
}

TEST_F(Window, TheMouseIsAFingerInCanvasUnits)
{
    const auto& points = game.Get<platform::Touches>().Points();
    game.Press({100, 200});
    game.MoveTo({140, 200});
    game.MoveTo({150, 220});
    ASSERT_EQ(points.size(), 1);
    EXPECT_EQ(points[0].Start, QPointF(100, 200));
    // Delta covers the last move only, (150 - 140, 220 - 200), while Start stays where the finger
    // went down.
    EXPECT_EQ(points[0].Delta, QPointF(10, 20));
    game.Release({150, 220});
    EXPECT_TRUE(points.empty());
}

TEST_F(Window, TheBackKeyGoesDownUntilSomeoneTakesIt)
{
    std::string asked;
    platform::Scope scope;
    // Greater heights are asked first, and at equal height the latest taker. So b is asked, then
    // c, then a, which takes the key, and d at height 0 is never asked.
    for (const auto& [name, height] : {std::pair{'a', 1}, {'b', 5}, {'c', 1}, {'d', 0}}) {
        scope.Own(game.Get<platform::BackKey>().Take(height, [&asked, name = name] {
            asked += name;
            return name == 'a';
        }));
    }
    game.Back();
    EXPECT_EQ(asked, "bca");
}

TEST_F(Window, ADialogAtRestDrawsNoFrames)
{
    auto& stage = game.Get<Stage>();
    Ui().ShowPanel<ConfirmPopupPanel>(ConfirmPopupPanelData{"At rest"});
    game.WaitFor("At rest");
    game.Step(1);
    // Step moves the game's clock, while qWait gives Qt real time to swap frames that are already
    // due. Without it a late frame could be counted below.
    QTest::qWait(200);

    const QSignalSpy frames(&stage.Window(), &QQuickWindow::frameSwapped);
    game.Step(1);
    QTest::qWait(200);

    EXPECT_EQ(frames.size(), 0);
    // No value means that nothing is scheduled at all, not merely that the next work is far off.
    EXPECT_EQ(platform::Scheduler::Current().SecondsUntilWork(), std::nullopt);
}

TEST_F(Window, AnEffectPlaysOnceAFrameAndEndsWithItsScene)
{
    auto& audio = game.Get<AudioManager>();
    // The second cross falls in the same frame as the first and is dropped. After a frame check is
    // heard again, and the click is silent because sound is muted by then.
    for (const auto* clip : {"cross", "cross", "check"})
        audio.PlayOnce(clip);
    game.Time.Frame();
    audio.PlayOnce("check");
    audio.SetMuted(true);
    audio.PlayUiSound("click");
    EXPECT_THAT(game.Audio.Heard, ElementsAre("cross", "check", "check"));

    game.Get<platform::Scenes>().Register("Next", [](platform::Container&) {});
    game.Get<platform::Scenes>().Load("Next");
    game.Time.Frame();
    // Loading another scene stops the effects channel and no other.
    EXPECT_THAT(game.Audio.Stopped, ElementsAre(platform::AudioChannel::Sfx));
}

}
}
