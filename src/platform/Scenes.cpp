/*
 * Swaps scenes, each built from its registered installers in a fresh child container. `Load`
 * queues the swap and `Activate` carries it out.
 */
#include "platform/Scenes.h"

namespace platform {

void Scenes::Register(const std::string& name, Installer install)
{
    _installers[name].push_back(std::move(install));
}

void Scenes::Load(std::string name, Action done)
{
    _loads.Post([this, name = std::move(name), done = std::move(done)] {
        Guarded([&] { Activate(name); });
        if (done)
            done();
    });
}

void Scenes::Dispose()
{
    _loads.Clear();
    _active.reset();
}

void Scenes::Activate(const std::string& name)
{
    const auto installers = _installers.find(name);
    if (installers == _installers.end())
        throw std::invalid_argument(fmt::format("There is no scene \"{}\"", name));

    // The name is checked first, so an unknown one leaves the old scene in place; from here on,
    // the old container is gone before the new one is built.
    _active.reset();
    _active = std::make_unique<Container>(&_container);
    for (const auto& install : installers->second)
        install(*_active);
    ActiveSceneChanged.Raise(std::exchange(_activeName, name), name);
    _active->Start();
}

}
