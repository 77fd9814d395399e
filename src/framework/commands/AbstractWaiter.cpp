/*
 * Wraps a start step in a command and delivers its result through a posted callback. The result is
 * stored apart from the callback, so work that finishes before its turn is reported once the
 * command executes.
 */
#include "framework/commands/AbstractWaiter.h"

#include "framework/commands/ActionCommand.h"
#include "platform/Log.h"

namespace framework {

std::unique_ptr<AbstractCommand> AbstractWaiter::GetWaiter()
{
    return std::make_unique<ActionCommand>([this](std::function<void(bool)> callback) {
        _completedCallback = std::move(callback);
        if (!platform::Guarded([this] { Execute(); }))
            Complete(true);
        else if (_result)
            Complete(*_result);
    });
}

void AbstractWaiter::Complete(bool result)
{
    _result = result;
    _step.Post([this] {
        // A step that completes inside Execute reaches Complete twice, so the callback is taken
        // out as it is used and runs only once.
        if (const auto callback = std::exchange(_completedCallback, nullptr))
            callback(*_result);
    });
}

void AbstractWaiter::CompleteAfter(platform::Routine work)
{
    _step.Run(RunToCompletion(std::move(work)));
}

platform::Routine AbstractWaiter::RunToCompletion(platform::Routine work)
{
    try {
        co_await work;
    } catch (...) {
        platform::Log::CurrentException();
    }
    Complete(true);
}

}
