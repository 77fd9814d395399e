/*
 * Checks the callback types where lifetimes cross: handlers that come, go or destroy their event
 * while it is raising, and callbacks that outlast their Scope.
 */
#include "platform/Scope.h"

#include <gmock/gmock.h>

namespace platform {
namespace {

TEST(Event, HandlersMaySubscribeAndUnsubscribeDuringARaise)
{
    Event<> event;
    std::string heard;
    Scope scope;
    Connection second;
    scope.Listen(event, [&] {
        heard += 'a';
        second.Disconnect();
        scope.Listen(event, [&] { heard += 'd'; });
    });
    second = event.Subscribe([&] { heard += 'b'; });
    scope.Listen(event, [&] { heard += 'c'; });

    // The first raise skips b, which a has just disconnected, and leaves out d, which was added
    // meanwhile. The second hears that d but not the one added during it.
    event.Raise();
    EXPECT_EQ(heard, "ac");
    event.Raise();
    EXPECT_EQ(heard, "acacd");
}

TEST(Event, MayBeDestroyedByItsHandlerAndBeforeItsConnections)
{
    auto event = std::make_unique<Event<int>>();
    int heard = 0;
    Scope scope;
    scope.Listen(*event, [&] { event.reset(); });
    scope.Listen(*event, [&](int value) { heard = value; });

    // The first handler destroys the event here, yet the second must still get 7. The scope and
    // its connections then outlive the event until the test ends.
    event->Raise(7);

    EXPECT_EQ(heard, 7);
}

TEST(Requester, TheLastLivingHandlerAnswers)
{
    Requester<int> requester;
    EXPECT_EQ(requester.Request(), 0);
    const auto first = requester.Subscribe([] { return 1; });
    auto second = requester.Subscribe([] { return 2; });
    EXPECT_EQ(requester.Request(), 2);
    second.Disconnect();
    EXPECT_EQ(requester.Request(), 1);
}

TEST(Scope, AGuardedCallbackEndsWithItsScope)
{
    Scope scope;
    int sum = 0;
    const std::function<void(int)> add = scope.Guard([&](int value) { sum += value; });
    add(1);
    scope.Clear();
    add(10);
    EXPECT_EQ(sum, 1);
}

}
}
