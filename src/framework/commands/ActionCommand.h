#pragma once

#include "framework/commands/AbstractCommand.h"
#include "platform/Scope.h"

namespace framework {

/// Makes a command of an operation that takes a completion callback. Without an operation it never completes.
class ActionCommand final : public AbstractCommand {
public:
    using Operation = std::function<void(std::function<void(bool)> complete)>;

    explicit ActionCommand(Operation action) : _action(std::move(action)) {}

    void Execute() override
    {
        if (_action)
            _action(_scope.Guard([this](bool result) { OnCompleted(result); }));
    }

    std::string Name() const override { return "ActionCommand"; }

private:
    Operation _action;
    platform::Scope _scope;
};

}
