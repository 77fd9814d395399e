#pragma once

#include "platform/ClassWide.h"
#include "platform/Container.h"

namespace platform {
class ServiceSettings;
}

namespace data {
class CommonGameConfig;
}

namespace economy {

/// When the shell may show an app-open advert. Read as the container starts, so fetched values count from the next
/// start.
class AppOpenManager final : public platform::IInitializable {
public:
    static inline platform::ClassWide<bool> ColdStart;
    static inline platform::ClassWide<int> AdsAfterLevel;
    static inline platform::ClassWide<bool> SoftLaunch;
    /// Seconds after an app-open advert in which no interstitial shows.
    static inline platform::ClassWide<int> InterAfterAppOpenTimeout;

    AppOpenManager(const data::CommonGameConfig& config, const platform::ServiceSettings& settings);

    void Initialize() override;
    /// The advert unit's id.
    static std::string GetKey() { return _unitId; }

private:
    static inline platform::ClassWide<std::string> _unitId;

    const data::CommonGameConfig& _config;
    const platform::ServiceSettings& _settings;
};

}
