#pragma once

#include "platform/Container.h"
#include "platform/Scope.h"

#include <string>

namespace platform {

/// One scene is loaded at a time. A scene is a child container: its services, and the views they own, go with it.
class Scenes final : public IDisposable {
public:
    using Installer = std::function<void(Container&)>;

    explicit Scenes(Container& container) : _container(container) {}

    /// Adds to what the scene of that name holds.
    void Register(const std::string& name, Installer install);
    /// Replaces the loaded scene on the next frame. `done` runs after that, whether or not it worked.
    void Load(std::string name, Action done = {});

    const std::string& ActiveScene() const { return _activeName; }

    /// Carries the names of the old scene and the new. Raised before the new one's services start.
    Event<const std::string&, const std::string&> ActiveSceneChanged;

    void Dispose() override;

private:
    void Activate(const std::string& name);

    Container& _container;
    std::map<std::string, std::vector<Installer>> _installers;
    std::string _activeName;
    std::unique_ptr<Container> _active;
    Scope _loads;
};

}
