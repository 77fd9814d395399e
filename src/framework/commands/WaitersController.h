/*
 * Declares the access point to the start-up sequence and the controller that builds it from the
 * waiters it is given.
 */
#pragma once

#include "framework/commands/AbstractWaiter.h"

namespace framework {

class IWaitersController {
public:
    virtual ~IWaitersController() = default;
    /// The sequence of every start-up step, not yet executed.
    virtual AbstractCommand& GetWaitersLoader() = 0;
};

class WaitersController final : public IWaitersController {
public:
    explicit WaitersController(std::vector<IWaiter*> waiters) : _waiters(std::move(waiters)) {}

    AbstractCommand& GetWaitersLoader() override;

private:
    std::vector<IWaiter*> _waiters;
    // Null until first requested, then kept, so the returned reference lives as long as the
    // controller.
    std::unique_ptr<AbstractCommand> _waitersLoader;
};

}
