/*
 * Checks coroutines, groups, tweens and callbacks on the scheduler. Several routines add a mark to
 * trace when they finish, so the string shows both order and cancellation, and virtual time moves
 * when a test steps it. The FramePump test instead runs a scheduler of its own on the system clock
 * and Qt's event loop.
 */
#include "platform/FramePump.h"
#include "platform/Scope.h"
#include "platform/Tween.h"
#include "support/LogRecorder.h"
#include "support/VirtualTime.h"

#include <QTest>
#include <gmock/gmock.h>

namespace platform {
namespace {

using testing::ElementsAre;

class Routines : public testing::Test {
protected:
    Routine Note(char mark, double seconds)
    {
        co_await Seconds(seconds);
        trace += mark;
    }

    static Task<int> Fail()
    {
        co_await NextFrame();
        throw std::runtime_error("Jammed");
    }

    static Routine Await(Wait wait, int& passes)
    {
        co_await wait;
        ++passes;
    }

    template <class T>
    Routine Then(Task<T> first, char mark)
    {
        co_await first;
        trace += mark;
    }

    support::VirtualTime time;
    support::LogRecorder log;
    std::string trace;
    // Declared last, so that its routines end before the trace they write to is destroyed.
    Scope scope;
};

TEST_F(Routines, NextFrameWorkRunsInOrderAndNeverInTheFrameThatPostedIt)
{
    scope.Post([&] {
        trace += 'a';
        scope.Post([&] { trace += 'c'; });
        // Thrown after the nested post: c stays queued for the next frame, and b still runs in
        // this one.
        throw std::runtime_error("Jammed");
    });
    scope.Post([&] { trace += 'b'; });

    time.Frame();
    EXPECT_EQ(trace, "ab");
    time.Frame();
    EXPECT_EQ(trace, "abc");
    EXPECT_EQ(Scheduler::Current().SecondsUntilWork(), std::nullopt);
}

TEST_F(Routines, AGroupEndsWithItsSlowestAndIsCancelledAsOne)
{
    // The shorter wait comes second, so "ab." shows the order of time and the group ending with
    // its slowest member.
    scope.Run(Then(WhenAll(Note('b', 2), Note('a', 1)), '.'));
    time.Step(2);
    EXPECT_EQ(trace, "ab.");

    scope.Run(Then(WhenAll(Note('c', 1), Note('d', 2)), '.'));
    time.Step(1);
    scope.Clear();
    // Clearing the scope removes d's pending wait at once, not when its time comes.
    EXPECT_EQ(Scheduler::Current().SecondsUntilWork(), std::nullopt);
    time.Step(2);
    EXPECT_EQ(trace, "ab.c");
}

TEST_F(Routines, OneThatDestroysItsOwnScopeDoesNotReturnToItsCaller)
{
    auto own = std::make_unique<Scope>();
    own->Run(Then(Tween(0, 1, 0.1, Ease::Linear,
                        [&](double value) {
                            // The comparison can be exact because a tween ends on its target
                            // value. The reset destroys the scope that holds the running routine,
                            // so Then must not go on to add x.
                            if (value == 1)
                                own.reset();
                        }),
                  'x'));
    time.Step(1);
    EXPECT_EQ(own, nullptr);
    EXPECT_EQ(trace, "");
}

TEST_F(Routines, AnExceptionPassesUpAndIsLoggedOnce)
{
    scope.Run(Then(Fail(), 'x'));
    time.Frames(2);
    EXPECT_EQ(trace, "");
    EXPECT_THAT(log.Texts(LogType::Exception), ElementsAre("Jammed"));
}

TEST_F(Routines, ACallbackMayComeAtOnceTwiceOrTooLate)
{
    int passes = 0;
    Action later;
    scope.Run(Await(Callback([](const Action& done) { done(); }), passes));
    EXPECT_EQ(passes, 1);

    scope.Run(Await(Callback([&](Action done) { later = std::move(done); }), passes));
    later();
    // The second call finds the wait already over and does nothing.
    later();
    EXPECT_EQ(passes, 2);

    scope.Run(Await(Callback([&](Action done) { later = std::move(done); }), passes));
    scope.Clear();
    later();
    EXPECT_EQ(passes, 2);
}

TEST_F(Routines, ATweenFollowsItsEasingAndEndsOnItsTarget)
{
    double value = -1;
    scope.Run(Tween(10, 20, 1, Ease::OutQuad, [&](double now) { value = now; }));
    EXPECT_EQ(value, 10);
    time.Step(0.5);
    // Halfway through, OutQuad gives 1 - 0.5 * 0.5 = 0.75, and 10 + 10 * 0.75 = 17.5.
    EXPECT_NEAR(value, 17.5, 1e-6);
    time.Step(0.5);
    EXPECT_EQ(value, 20);
}

TEST(FramePump, RunsFramesOnlyForWorkThatWaits)
{
    const SystemClock clock;
    Scheduler scheduler(clock);
    const FramePump pump(scheduler);
    Scope scope;
    bool posted = false;
    bool timed = false;

    scope.Post([&] { posted = true; });
    scope.After(0.05, [&] { timed = true; });
    EXPECT_FALSE(posted);
    ASSERT_TRUE(QTest::qWaitFor([&] { return posted && timed; }));

    const auto frames = scheduler.FrameCount();
    // With no work left the pump must stand still, so the count may not grow while events run for
    // 100 ms.
    QTest::qWait(100);
    EXPECT_EQ(scheduler.FrameCount(), frames);
}

}
}
