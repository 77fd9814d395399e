#pragma once

#include "framework/commands/AbstractCommand.h"
#include "platform/Scope.h"

#include <optional>

namespace framework {

class IOrder {
public:
    virtual ~IOrder() = default;
    /// Lower runs first.
    virtual int Order() const = 0;
};

/// A step of the application's start. Bind it `As<IWaiter>` and it runs in its order.
class IWaiter : public IOrder {
public:
    virtual std::unique_ptr<AbstractCommand> GetWaiter() = 0;
};

class AbstractWaiter : public IWaiter {
public:
    std::unique_ptr<AbstractCommand> GetWaiter() override;

protected:
    /// The step's work, which ends in `Complete`. If it throws, that is logged and the start goes on.
    virtual void Execute() = 0;
    /// The next step starts on the next frame, never inside this call. A step may complete before its turn.
    void Complete(bool result);
    /// Runs `work` and completes the step when it ends, however it ends.
    void CompleteAfter(platform::Routine work);

private:
    platform::Routine RunToCompletion(platform::Routine work);

    std::function<void(bool)> _completedCallback;
    std::optional<bool> _result;
    platform::Scope _step;
};

}
