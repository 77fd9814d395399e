#pragma once

#include "platform/Event.h"

#include <coroutine>
#include <exception>
#include <optional>

namespace platform {

/// A started routine together with the routines it awaits. Cancelling destroys their frames.
class RunningRoutine final : public Cancellable, public std::enable_shared_from_this<RunningRoutine> {
public:
    explicit RunningRoutine(std::coroutine_handle<> root) : _root(root) {}

    void Cancel() override;
    void Resume(std::coroutine_handle<> frame);

private:
    void DestroyFrames();

    std::coroutine_handle<> _root;
    bool _executing = false;
};

struct TaskPromiseBase {
    struct ReturnToCaller {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(std::coroutine_handle<>) noexcept;
        void await_resume() noexcept {}

        TaskPromiseBase& Promise;
    };

    std::suspend_always initial_suspend() noexcept { return {}; }
    ReturnToCaller final_suspend() noexcept { return {*this}; }
    void unhandled_exception();

    RunningRoutine* Owner = nullptr;
    std::coroutine_handle<> Caller;
    std::exception_ptr Error;
};

template <class T>
struct TaskResult {
    void return_value(T value) { Value = std::move(value); }
    T Take() { return std::move(*Value); }

    std::optional<T> Value;
};

template <>
struct TaskResult<void> {
    void return_void() {}
    void Take() {}
};

/// Work that spans frames. It does nothing until it is awaited or given to `Scope::Run`.
/// Take its parameters by value: a reference would outlive what it refers to.
template <class T>
class [[nodiscard]] Task {
public:
    struct promise_type : TaskPromiseBase, TaskResult<T> {
        Task get_return_object() { return Task(Frame::from_promise(*this)); }
    };

    Task(Task&& other) noexcept : _frame(std::exchange(other._frame, {})) {}
    ~Task()
    {
        if (_frame)
            _frame.destroy();
    }

    /// Runs up to the first wait.
    Connection Start() &&
    {
        const auto frame = std::exchange(_frame, {});
        const auto running = std::make_shared<RunningRoutine>(frame);
        frame.promise().Owner = running.get();
        running->Resume(frame);
        return Connection(running);
    }

    bool await_ready() const { return false; }

    template <class Promise>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> caller)
    {
        _frame.promise().Owner = caller.promise().Owner;
        _frame.promise().Caller = caller;
        if (!caller.promise().Owner->IsActive())
            return std::noop_coroutine();
        return _frame;
    }

    T await_resume()
    {
        if (_frame.promise().Error)
            std::rethrow_exception(_frame.promise().Error);
        return _frame.promise().Take();
    }

private:
    using Frame = std::coroutine_handle<promise_type>;

    explicit Task(Frame frame) : _frame(frame) {}

    Frame _frame;
};

using Routine = Task<void>;

/// Suspends a routine until an operation calls back; the base of every other wait.
/// `begin` starts the operation and returns what cancels it. Calling back at once, twice or too late is harmless.
class [[nodiscard]] Wait {
public:
    explicit Wait(std::function<Connection(Action done)> begin) : _begin(std::move(begin)) {}

    bool await_ready() const { return false; }

    template <class Promise>
    bool await_suspend(std::coroutine_handle<Promise> frame)
    {
        return Begin(*frame.promise().Owner, frame);
    }

    void await_resume() {}

private:
    bool Begin(RunningRoutine& owner, std::coroutine_handle<> frame);

    std::function<Connection(Action)> _begin;
    std::shared_ptr<Action> _onDone;
    Connection _operation;
};

/// Returns the seconds that passed.
Task<double> NextFrame();
Wait Seconds(double seconds);
/// Checks at once, then every frame.
Routine Until(std::function<bool()> condition);
/// Starts an operation that reports its end through a callback, and waits for that.
Wait Callback(std::function<void(Action done)> operation);

template <class... Args>
Wait Next(const Event<Args...>& event)
{
    return Wait([&event](Action done) { return event.Subscribe([done = std::move(done)](Args...) { done(); }); });
}

/// Runs the routines side by side until all have ended.
Routine WhenAll(std::vector<Routine> routines);

template <std::same_as<Routine>... Routines>
Routine WhenAll(Routines... routines)
{
    std::vector<Routine> all;
    (all.push_back(std::move(routines)), ...);
    return WhenAll(std::move(all));
}

}
