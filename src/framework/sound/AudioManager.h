#pragma once

#include "platform/Scope.h"

#include <string>

namespace platform {
class AudioOutput;
class Scenes;
}

namespace framework {

class Stage;

/// The one sound player, with a channel for the interface and one for effects. QML reaches it as `Sounds`.
class AudioManager {
public:
    AudioManager(platform::AudioOutput& output, platform::Scenes& scenes, Stage& stage);
    ~AudioManager();

    /// An effect. Asking for the same clip again within a frame plays it once.
    void PlayOnce(const std::string& clip, float volume = 1);
    void PlayUiSound(const std::string& clip);
    void SetMuted(bool muted);

private:
    platform::AudioOutput& _output;
    Stage& _stage;
    std::string _lastPlayedSfx;
    platform::Scope _scope;
};

}
