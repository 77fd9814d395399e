#pragma once

#include "platform/Container.h"

namespace shell {

class DeveloperConsole;

/// Fills the developer console with ways to move through the game quickly.
class DevPanels final : public platform::IInitializable {
public:
    static inline platform::Event<bool> ShowSolutionToggled;

    /// Its actions reach all over the game, so each looks up what it needs.
    DevPanels(DeveloperConsole& console, platform::Container& services) : _console(console), _services(services) {}

    void Initialize() override;

private:
    template <class T>
    T& The()
    {
        return _services.Resolve<T>();
    }

    void AddLevelActions();
    void AddDifficultySkippers();

    DeveloperConsole& _console;
    platform::Container& _services;
    bool _showSolution = false;
};

}
