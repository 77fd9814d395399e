#pragma once

#include <string>

namespace platform {

enum class AudioChannel { Ui, Sfx };

/// Plays one-shot clips, which may overlap. A clip is named after its file in `content/sounds`.
class AudioOutput {
public:
    static constexpr float FullVolume = 0;
    static constexpr float Silence = -80;

    virtual ~AudioOutput() = default;

    virtual void Play(AudioChannel channel, const std::string& clip, float volume) = 0;
    virtual void Stop(AudioChannel channel) = 0;
    virtual void SetVolume(AudioChannel channel, float decibels) = 0;
};

}
