/*
 * Plays clips through small pools of voices, one pool for each clip in each channel. `Play` checks
 * the clip and the channel's level, then takes a voice from `FreeVoice`; `Stop` and `SetVolume`
 * work on the same channel map.
 */
#include "platform/SystemAudio.h"

#include "platform/Assets.h"
#include "platform/Log.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>

#include <algorithm>
#include <cmath>

namespace platform {

SystemAudio::SystemAudio() = default;
SystemAudio::~SystemAudio() = default;

void SystemAudio::Play(AudioChannel channel, const std::string& clip, float volume)
{
    auto& [decibels, clips] = _channels[channel];
    const auto path = assets::ResourcePath("sounds/" + clip + ".wav");
    if (path.empty()) {
        Log::Warning("There is no sound \"{}\"", clip);
        return;
    }
    // Checked after the path, so a missing clip is reported even on a muted channel.
    if (decibels <= Silence || QMediaDevices::defaultAudioOutput().isNull())
        return;

    auto& voice = FreeVoice(clips[clip], path);
    // Decibels become a linear gain: -20 gives 0.1, so a `volume` of 0.5 plays at 0.05.
    voice.setVolume(volume * std::pow(10.0F, decibels / 20));
    voice.play();
}

void SystemAudio::Stop(AudioChannel channel)
{
    for (const auto& [clip, voices] : _channels[channel].Clips) {
        for (const auto& voice : voices)
            voice->stop();
    }
}

void SystemAudio::SetVolume(AudioChannel channel, float decibels)
{
    // Voices already playing keep their gain; a new level counts from the next `Play`, except that
    // silence stops them.
    _channels[channel].Decibels = decibels;
    if (decibels <= Silence)
        Stop(channel);
}

QSoundEffect& SystemAudio::FreeVoice(Voices& voices, const std::string& path)
{
    constexpr std::size_t MostVoicesPerClip = 4;
    if (const auto idle = std::ranges::find(voices, false, &QSoundEffect::isPlaying); idle != voices.end())
        return **idle;
    if (voices.size() < MostVoicesPerClip)
        voices.emplace_back(std::make_unique<QSoundEffect>())->setSource(QUrl("qrc" + QString::fromStdString(path)));
    else
        std::ranges::rotate(voices, voices.begin() + 1);
    return *voices.back();
}

}
