#pragma once

#include "framework/stage/Stage.h"
#include "platform/Container.h"
#include "platform/LifeCycle.h"
#include "platform/Localization.h"
#include "platform/Options.h"
#include "platform/PreferenceStore.h"
#include "platform/Scope.h"
#include "shell/boot/ProcessState.h"

namespace platform {
class AudioOutput;
class Clock;
class Device;
class Random;
}

namespace shell {

/// What the game is given from outside; tests give their own.
struct Host {
    platform::Options& Options;
    platform::Clock& Clock;
    platform::Random& Random;
    platform::Device& Device;
    platform::AudioOutput& Audio;
    /// Binds the game's services on top of the platform's.
    std::function<void(platform::Container&)> Install;
};

/// The running game: what lasts for the process, and the container that a full restart replaces.
/// Needs a `Scheduler`. Destroying it is quitting.
class Application {
public:
    explicit Application(Host host);
    ~Application();

    platform::Container& Services() const { return *_container; }

private:
    void Build();

    Host _host;
    platform::PreferenceStore _store;
    platform::Localization _localization;
    platform::LifeCycle _lifeCycle;
    ProcessState _processState;
    framework::Stage _stage;
    std::unique_ptr<platform::Container> _container;
    platform::Scope _scope;
};

}
