#pragma once

#include "framework/commands/AbstractCommand.h"

namespace framework {

enum class MacroCommandType { Sequence, Parallel };

/// A command made of others, which are added before it is executed.
class MacroCommand : public AbstractCommand {
public:
    static std::unique_ptr<MacroCommand> Create(MacroCommandType type);

    void Add(std::unique_ptr<ICommand> command);

protected:
    std::size_t ChildCount() const { return _children.size(); }
    /// Executes a child. Its failure fails this command; its success calls `next`.
    void ExecuteChild(std::size_t index, const char* kind, const platform::Action& next);

private:
    struct Child {
        std::unique_ptr<ICommand> Command;
        platform::Connection Completion;
    };

    std::vector<Child> _children;
};

/// Runs its children one after another and stops at the first failure.
class SequenceCommand final : public MacroCommand {
public:
    void Execute() override;
    std::string Name() const override { return "SequenceCommand"; }

private:
    std::size_t _next = 0;
};

/// Runs its children side by side. It reports every failure, and success once all have succeeded.
class ParallelCommand final : public MacroCommand {
public:
    void Execute() override;
    std::string Name() const override { return "ParallelCommand"; }

private:
    std::size_t _succeeded = 0;
};

}
