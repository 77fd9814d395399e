#pragma once

#include "framework/commands/AbstractWaiter.h"
#include "platform/Container.h"

namespace data {
class CommonGameConfig;
class ICommonSaveData;
}

namespace shell {

/// Hands every remote value to its owner, loads the save document on the way, and loads the main menu's scene.
class AppIniter final : public framework::AbstractWaiter {
public:
    /// Its work is to visit nearly every service once, so it takes the container.
    AppIniter(platform::Container& services, const data::CommonGameConfig& config, data::ICommonSaveData& common)
        : _services(services), _config(config), _common(common)
    {}

    int Order() const override { return 10; }

private:
    template <class T>
    T& The()
    {
        return _services.Resolve<T>();
    }

    void Execute() override { CompleteAfter(Run()); }
    platform::Routine Run();
    void ApplyConfiguration();
    void ApplyLevelMap();
    void ApplyLevelSkipping();
    void ApplyStartSection();
    void SetUpTutorial();

    platform::Container& _services;
    const data::CommonGameConfig& _config;
    data::ICommonSaveData& _common;
};

}
