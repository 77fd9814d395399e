#pragma once

#include "data/config/Preferences.h"
#include "framework/sound/AudioManager.h"

namespace shell {

/// Keeps the sound player, which lies below the preferences, in step with "Mute Sound".
class MuteSwitch {
public:
    MuteSwitch(const data::Preferences& preferences, framework::AudioManager& audio)
    {
        const auto apply = [&preferences, &audio] { audio.SetMuted(preferences.MuteSound()); };
        apply();
        _listener = data::Preferences::MuteSoundEvent.Subscribe(apply);
    }

private:
    platform::Connection _listener;
};

}
