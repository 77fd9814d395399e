#pragma once

#include "platform/AudioOutput.h"
#include "platform/Device.h"

#include <QTemporaryDir>

#include <map>
#include <vector>

namespace support {

/// A device with a temporary data folder, whose facts a test may change at any time.
class TestDevice final : public platform::Device {
public:
    std::filesystem::path DataFolder() const override
    {
        return Folder.empty() ? std::filesystem::path(_folder.path().toStdString()) : Folder;
    }
    bool IsDevelopmentBuild() const override { return Development; }
    std::string LocaleName() const override { return Locale; }
    std::string UniqueIdentifier() const override { return "test-device"; }

    platform::NetworkReachability Reachability() const override
    {
        return Online ? platform::NetworkReachability::ReachableViaLocalAreaNetwork
                      : platform::NetworkReachability::NotReachable;
    }

    /// A folder that outlives the device, for a game played across processes; a temporary one when empty.
    std::filesystem::path Folder;
    bool Development = false;
    bool Online = true;
    std::string Locale = "en_GB";

private:
    QTemporaryDir _folder;
};

/// Notes what would be heard.
class TestAudio final : public platform::AudioOutput {
public:
    void Play(platform::AudioChannel channel, const std::string& clip, float) override
    {
        if (Decibels[channel] > Silence)
            Heard.push_back(clip);
    }

    void Stop(platform::AudioChannel channel) override { Stopped.push_back(channel); }
    void SetVolume(platform::AudioChannel channel, float decibels) override { Decibels[channel] = decibels; }

    std::vector<std::string> Heard;
    std::vector<platform::AudioChannel> Stopped;
    std::map<platform::AudioChannel, float> Decibels;
};

}
