/*
 * Plays named clips on two output channels, effects and interface. Construction unmutes both,
 * stops effects on each scene change and attaches the player to the QML singleton, whose calls
 * then arrive here. The constructor needs a Stage whose engine already exists.
 */
#include "framework/sound/AudioManager.h"

#include "framework/sound/Sounds.h"
#include "framework/stage/Stage.h"
#include "platform/AudioOutput.h"
#include "platform/Scenes.h"

namespace framework {

using platform::AudioChannel;
using platform::AudioOutput;

AudioManager::AudioManager(AudioOutput& output, platform::Scenes& scenes, Stage& stage) : _output(output), _stage(stage)
{
    SetMuted(false);
    _scope.Listen(scenes.ActiveSceneChanged, [this] { _output.Stop(AudioChannel::Sfx); });
    Singleton<Sounds>(_stage.Engine()).Attach(this);
}

AudioManager::~AudioManager()
{
    // The singleton belongs to the engine and lives on, so it must drop its pointer before this
    // object goes.
    Singleton<Sounds>(_stage.Engine()).Attach(nullptr);
}

void AudioManager::PlayOnce(const std::string& clip, float volume)
{
    // The exchange stores the new clip while comparing the old one, so only the latest request is
    // remembered until the posted clear.
    if (std::exchange(_lastPlayedSfx, clip) == clip || clip.empty())
        return;
    _output.Play(AudioChannel::Sfx, clip, volume);
    _scope.Post([this] { _lastPlayedSfx.clear(); });
}

void AudioManager::PlayUiSound(const std::string& clip)
{
    if (!clip.empty())
        _output.Play(AudioChannel::Ui, clip, 1);
}

void AudioManager::SetMuted(bool muted)
{
    for (const auto channel : {AudioChannel::Sfx, AudioChannel::Ui})
        _output.SetVolume(channel, muted ? AudioOutput::Silence : AudioOutput::FullVolume);
}

}
