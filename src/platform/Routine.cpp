/*
 * Drives coroutines from callbacks. A `Wait` suspends a routine and hands its operation a
 * callback, which calls `Resume` on the owner; a finished task passes control back to its caller,
 * or to `Resume` when it has none. Cancelling destroys the root frame, and the tasks held in it
 * destroy the nested frames in turn.
 */
#include "platform/Routine.h"

#include "platform/Log.h"
#include "platform/Scheduler.h"

namespace platform {

void RunningRoutine::Cancel()
{
    Cancellable::Cancel();
    // A routine that cancels itself runs on to its next wait, and `Resume` destroys it there.
    if (!_executing)
        DestroyFrames();
}

void RunningRoutine::Resume(std::coroutine_handle<> frame)
{
    const auto keepAlive = shared_from_this();
    _executing = true;
    frame.resume();
    _executing = false;
    if (!IsActive() || _root.done())
        Cancel();
}

void RunningRoutine::DestroyFrames()
{
    if (const auto root = std::exchange(_root, {}))
        root.destroy();
}

std::coroutine_handle<> TaskPromiseBase::ReturnToCaller::await_suspend(std::coroutine_handle<>) noexcept
{
    if (Promise.Caller && Promise.Owner->IsActive())
        return Promise.Caller;
    return std::noop_coroutine();
}

void TaskPromiseBase::unhandled_exception()
{
    if (Caller)
        Error = std::current_exception();
    else
        Log::CurrentException();
}

bool Wait::Begin(RunningRoutine& owner, std::coroutine_handle<> frame)
{
    if (!owner.IsActive())
        return true;

    // The operation may call back before `_begin` returns, while the frame is still being
    // suspended. That call sets a flag, and returning false lets the routine go on without a
    // nested resume.
    bool doneAtOnce = false;
    _onDone = std::make_shared<Action>([&doneAtOnce] { doneAtOnce = true; });
    _operation = _begin([onDone = std::weak_ptr(_onDone)] {
        // The weak pointer fails once the frame is gone, and emptying the action before the call
        // makes a second callback do nothing.
        if (const auto waiting = onDone.lock(); waiting && *waiting)
            std::exchange(*waiting, nullptr)();
    });
    if (doneAtOnce)
        return !owner.IsActive();
    *_onDone = [&owner, frame] { owner.Resume(frame); };
    return true;
}

Task<double> NextFrame()
{
    auto& scheduler = Scheduler::Current();
    const double start = scheduler.Time();
    Wait frame([&scheduler](Action done) { return scheduler.Post(std::move(done)); });
    co_await frame;
    co_return scheduler.Time() - start;
}

Wait Seconds(double seconds)
{
    return Wait([seconds](Action done) { return Scheduler::Current().After(seconds, std::move(done)); });
}

Routine Until(std::function<bool()> condition)
{
    while (!condition())
        co_await NextFrame();
}

Wait Callback(std::function<void(Action)> operation)
{
    return Wait([operation = std::move(operation)](Action done) {
        operation(std::move(done));
        return Connection();
    });
}

namespace {

struct Group {
    std::size_t Remaining = 0;
    std::exception_ptr Error;
    Event<> Ended;
};

Routine RunInGroup(Routine routine, Group& group)
{
    try {
        co_await routine;
    } catch (...) {
        group.Error = std::current_exception();
    }
    if (--group.Remaining == 0)
        group.Ended.Raise();
}

}

Routine WhenAll(std::vector<Routine> routines)
{
    Group group;
    // Set before anything starts, or a routine that ends at once would bring the count to zero too
    // early.
    group.Remaining = routines.size();
    std::vector<Connection> running;
    running.reserve(routines.size());
    for (auto& routine : routines)
        running.push_back(RunInGroup(std::move(routine), group).Start());
    // If the last routine ended during `Start`, the event has been raised already and waiting for
    // it now would hang; an empty list also skips the wait.
    if (group.Remaining > 0)
        co_await Next(group.Ended);
    if (group.Error)
        std::rethrow_exception(group.Error);
}

}
