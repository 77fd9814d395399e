#pragma once

#include "platform/Container.h"

#include <QString>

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

    /// The action is offered while the screen is up.
    template <class Screen>
    void AddActionOn(const QString& name, std::function<void(Screen&)> run, std::function<bool(Screen&)> applies = {});

    void AddLevelActions();
    void AddModeActions();
    void AddChapterActions();
    void AddDifficultySkippers();

    DeveloperConsole& _console;
    platform::Container& _services;
    bool _showSolution = false;
};

}
