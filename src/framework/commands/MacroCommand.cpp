/*
 * Runs groups of commands in sequence or in parallel, with ExecuteChild as the shared step that
 * listens to a child, starts it and routes its outcome.
 */
#include "framework/commands/MacroCommand.h"

#include "platform/Log.h"

namespace framework {

std::unique_ptr<MacroCommand> MacroCommand::Create(MacroCommandType type)
{
    switch (type) {
    case MacroCommandType::Sequence:
        return std::make_unique<SequenceCommand>();
    case MacroCommandType::Parallel:
        return std::make_unique<ParallelCommand>();
    }
    return nullptr;
}

void MacroCommand::Add(std::unique_ptr<ICommand> command)
{
    _children.push_back({std::move(command), {}});
}

void MacroCommand::ExecuteChild(std::size_t index, const char* kind, const platform::Action& next)
{
    auto& child = _children[index];
    child.Completion = child.Command->Completed.Subscribe([=, this](ICommand& command, bool success) {
        // Each child is heard once; a second report would otherwise advance the sequence or the
        // success count again.
        _children[index].Completion.Disconnect();
        if (success) {
            next();
            return;
        }
        platform::Log::Error("Error on execute command {}. {} command failed.", command.Name(), kind);
        OnCompleted(false);
    });
    child.Command->Execute();
}

void SequenceCommand::Execute()
{
    // Each success calls Execute again. With two children, _next goes 0, 1, 2, and the call that
    // finds 2 completes the command. An empty sequence succeeds at once.
    if (_next == ChildCount())
        OnCompleted(true);
    else
        ExecuteChild(_next++, "Sequence", [this] { Execute(); });
}

void ParallelCommand::Execute()
{
    // Without children the loop below would start nothing and no callback would ever complete the
    // command, so an empty group succeeds here.
    if (_succeeded == ChildCount()) {
        OnCompleted(true);
        return;
    }
    for (std::size_t index = 0; index < ChildCount(); ++index) {
        ExecuteChild(index, "Parallel", [this] {
            if (++_succeeded == ChildCount())
                OnCompleted(true);
        });
    }
}

}
