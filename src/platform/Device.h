#pragma once

#include <filesystem>
#include <string>

namespace platform {

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

/// Facts about the machine and this build. The platform counts as Android wherever one is named.
class Device {
public:
    virtual ~Device() = default;

    static std::string ApplicationId();
    static std::string ApplicationVersion();

    virtual std::filesystem::path DataFolder() const = 0;
    virtual bool IsDevelopmentBuild() const = 0;
    /// Unknown counts as reachable.
    virtual NetworkReachability Reachability() const = 0;
    /// Such as "en_GB".
    virtual std::string LocaleName() const = 0;
    /// Stable for this machine, and of no use for recognising it to another program.
    virtual std::string UniqueIdentifier() const = 0;

    bool IsOnline() const { return Reachability() != NetworkReachability::NotReachable; }
    std::string LanguageCode() const;
    std::string RegionCode() const;
};

class SystemDevice final : public Device {
public:
    SystemDevice(std::filesystem::path dataFolder, bool offline);

    std::filesystem::path DataFolder() const override { return _dataFolder; }
    bool IsDevelopmentBuild() const override;
    NetworkReachability Reachability() const override;
    std::string LocaleName() const override;
    std::string UniqueIdentifier() const override;

private:
    std::filesystem::path _dataFolder;
    bool _offline;
};

}
