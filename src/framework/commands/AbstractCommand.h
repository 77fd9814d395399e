#pragma once

#include "platform/Event.h"

#include <string>

namespace framework {

/// One piece of asynchronous work. Listen before executing: a command may complete inside `Execute`.
class ICommand {
public:
    virtual ~ICommand() = default;

    virtual void Execute() = 0;
    /// What the log calls it.
    virtual std::string Name() const = 0;

    /// Carries the command and whether it succeeded.
    platform::Event<ICommand&, bool> Completed;
};

class AbstractCommand : public ICommand {
public:
    bool IsCompleted() const { return _isCompleted; }

protected:
    void OnCompleted(bool result)
    {
        _isCompleted = true;
        Completed.Raise(*this, result);
    }

private:
    bool _isCompleted = false;
};

}
