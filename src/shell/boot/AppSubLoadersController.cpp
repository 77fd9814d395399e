/*
 * Gathers the sub-loaders' commands into one parallel group and reports their mean progress.
 */
#include "shell/boot/AppSubLoadersController.h"

namespace shell {

std::unique_ptr<framework::AbstractCommand> AppSubLoadersController::GetLoader()
{
    auto group = framework::MacroCommand::Create(framework::MacroCommandType::Parallel);
    for (auto* loader : _loaders) {
        auto command = loader->GetLoader();
        // A loader without a command stays out of `_running`, so it does not hold the mean below
        // 1.
        if (!command)
            continue;
        group->Add(std::move(command));
        _running.push_back(loader);
        _subscriptions.Listen(loader->LoadingProgress(), [this] { UpdateProgress(); });
    }
    return group;
}

void AppSubLoadersController::Dispose()
{
    _subscriptions.Clear();
    _running.clear();
}

void AppSubLoadersController::UpdateProgress()
{
    float mean = 0;
    // With two running loaders at 1 and 0.5, the mean is 0.5 + 0.25 = 0.75.
    for (const auto* loader : _running)
        mean += loader->LoadingProgress().Value() / static_cast<float>(_running.size());
    LoadingProgress.Set(mean);
}

}
