#pragma once

#include "framework/commands/MacroCommand.h"
#include "platform/Scope.h"

namespace shell {

/// Work that runs side by side with others of its kind after the start-up steps, and moves the bar.
class IAppSubLoader {
public:
    virtual ~IAppSubLoader() = default;
    virtual const platform::Observable<float>& LoadingProgress() const = 0;
    virtual std::unique_ptr<framework::AbstractCommand> GetLoader() = 0;
};

class AppSubLoadersController {
public:
    explicit AppSubLoadersController(std::vector<IAppSubLoader*> loaders) : _loaders(std::move(loaders)) {}

    /// The group of every sub-loader, not yet executed.
    std::unique_ptr<framework::AbstractCommand> GetLoader();
    void Dispose();

    /// The mean of the sub-loaders' progress.
    platform::Observable<float> LoadingProgress;

private:
    void UpdateProgress();

    std::vector<IAppSubLoader*> _loaders;
    std::vector<IAppSubLoader*> _running;
    platform::Scope _subscriptions;
};

}
