/*
 * Turns posted work, timers and routines into connections that a scope holds until it is cleared.
 * The repeating calls wrap their callback in an endless routine and pass it to `Run`; `Run`,
 * `Post` and `After` hand what they start to `Own`.
 */
#include "platform/Scope.h"

#include "platform/Log.h"
#include "platform/Scheduler.h"

namespace platform {

namespace {

Routine TickEveryFrame(std::function<void(double)> tick)
{
    for (;;) {
        const double seconds = co_await NextFrame();
        Guarded([&] { tick(seconds); });
    }
}

Routine TickEvery(double seconds, Action tick)
{
    for (;;) {
        co_await Seconds(seconds);
        Guarded(tick);
    }
}

}

void Scope::Own(Connection connection)
{
    // Drops finished connections on each addition, so a long-lived scope does not pile them up.
    std::erase_if(_connections, [](const Connection& owned) { return !owned.IsActive(); });
    _connections.push_back(std::move(connection));
}

void Scope::Clear()
{
    // The token goes first, so guarded callbacks already do nothing while the cancelled work is
    // destroyed.
    _lifetime.reset();
    // Cancelling runs destructors, which may use this scope.
    const auto ended = std::exchange(_connections, {});
}

void Scope::Run(Routine routine)
{
    const auto alive = Lifetime();
    auto running = std::move(routine).Start();
    // The routine's first step may have cleared or destroyed this scope.
    if (!alive.expired())
        Own(std::move(running));
}

void Scope::Post(Action work)
{
    Own(Scheduler::Current().Post(std::move(work)));
}

void Scope::After(double seconds, Action work)
{
    Own(Scheduler::Current().After(seconds, std::move(work)));
}

void Scope::EveryFrame(std::function<void(double)> tick)
{
    Run(TickEveryFrame(std::move(tick)));
}

void Scope::Every(double seconds, Action tick)
{
    Run(TickEvery(seconds, std::move(tick)));
}

// Made on first use, and anew after `Clear`: callbacks guarded earlier stay dead while later ones
// work.
std::weak_ptr<void> Scope::Lifetime()
{
    if (!_lifetime)
        _lifetime = std::make_shared<char>();
    return _lifetime;
}

}
