/*
 * Owns what lasts for the whole process and builds the container of services on top of it. Build
 * runs from the constructor and again on each restart request, while the store, the localization
 * and the stage stay the same objects. Pausing flushes the preferences.
 */
#include "shell/boot/Application.h"

#include "platform/AudioOutput.h"
#include "platform/BackKey.h"
#include "platform/Clock.h"
#include "platform/Device.h"
#include "platform/Http.h"
#include "platform/InputSwitch.h"
#include "platform/Random.h"
#include "platform/Scenes.h"
#include "platform/ServiceSettings.h"
#include "platform/Touches.h"

#include <QQuickWindow>

namespace shell {

using namespace platform;

Application::Application(Host host)
    : _host(std::move(host)),
      _store(_host.Device.DataFolder() / "prefs.db"),
      _localization(_host.Device.LanguageCode(), _store),
      _stage(_host.Options.WindowSize, _localization)
{
    _scope.Listen(_lifeCycle.PauseChanged, [this] { _store.Flush(); });
    // Posted, because the request may come from a service inside the container that Build
    // destroys.
    _scope.Listen(_lifeCycle.RestartRequested, [this] { _scope.Post([this] { Build(); }); });
    Build();
    _stage.Window().show();
}

Application::~Application()
{
    // Raised in the destructor's body, while the container and its services still exist to hear
    // it.
    Guarded([this] { _lifeCycle.Quitting.Raise(); });
}

void Application::Build()
{
    // The old services go first, so they never live beside their replacements.
    _container.reset();
    _localization.Reload();
    _container = std::make_unique<Container>();
    auto& container = *_container;

    container.BindInstance(_host.Options);
    container.BindInstance(_host.Clock);
    container.BindInstance(_host.Random);
    container.BindInstance(_host.Device);
    container.BindInstance(_host.Audio);
    container.BindInstance(_store);
    container.BindInstance(_localization);
    container.BindInstance(_lifeCycle);
    container.BindInstance(_processState);
    container.BindInstance(_stage);
    container.Bind<ServiceSettings>(_host.Options.ServicesJson);
    container.Bind<Http>();
    container.Bind<InputSwitch>();
    container.Bind<Touches>();
    container.Bind<BackKey>();
    container.Bind<Scenes>();

    // The platform's bindings come first because installers resolve some of them, such as Scenes
    // and Device.
    _host.Install(container);
    container.Start();
}

}
