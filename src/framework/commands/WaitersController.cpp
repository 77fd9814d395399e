/*
 * Collects the commands of all waiters into one sequence on the first request and returns that
 * same sequence afterwards.
 */
#include "framework/commands/WaitersController.h"

#include "framework/commands/MacroCommand.h"
#include "platform/Log.h"

#include <algorithm>

namespace framework {

AbstractCommand& WaitersController::GetWaitersLoader()
{
    if (_waitersLoader) {
        platform::Log::Info("Return existing waiter");
        return *_waitersLoader;
    }
    auto sequence = MacroCommand::Create(MacroCommandType::Sequence);
    // The sort is stable, so waiters with equal order keep the order in which they were passed in.
    std::ranges::stable_sort(_waiters, {}, &IWaiter::Order);
    for (auto* waiter : _waiters) {
        if (auto command = waiter->GetWaiter())
            sequence->Add(std::move(command));
    }
    _waitersLoader = std::move(sequence);
    return *_waitersLoader;
}

}
