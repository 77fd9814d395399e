/*
 * Declares an audio output that keeps a level and reusable voices for each channel.
 */
#pragma once

#include "platform/AudioOutput.h"

#include <map>
#include <memory>
#include <vector>

class QSoundEffect;

namespace platform {

/// Plays on the default audio device, and stays silent when there is none.
class SystemAudio final : public AudioOutput {
public:
    SystemAudio();
    // Defined in the source file, because destroying the voices needs the complete `QSoundEffect`.
    ~SystemAudio() override;

    void Play(AudioChannel channel, const std::string& clip, float volume) override;
    void Stop(AudioChannel channel) override;
    void SetVolume(AudioChannel channel, float decibels) override;

private:
    using Voices = std::vector<std::unique_ptr<QSoundEffect>>;

    struct Channel {
        float Decibels = FullVolume;
        // Voices by clip name; they stay here after playing, to be used again.
        std::map<std::string, Voices> Clips;
    };

    static QSoundEffect& FreeVoice(Voices& voices, const std::string& path);

    std::map<AudioChannel, Channel> _channels;
};

}
