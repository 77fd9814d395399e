/*
 * Copies the app-open advert settings from the game config and the service settings into
 * class-wide values as the container starts. Readers need no instance, but they must read after
 * Initialize.
 */
#include "economy/ads/AppOpenManager.h"

#include "data/config/CommonGameConfig.h"
#include "platform/ServiceSettings.h"

namespace economy {

namespace {

struct AppOpenSettings {
    // Ties each member to its key in the config text. Renaming a key here cuts the member off from
    // the configured value.
    void Describe(auto& field)
    {
        field("coldstart_enabled", ColdStart);
        field("ads_after_level", AdsAfterLevel);
        field("softlaunch_enabled", SoftLaunch);
        field("inter_after_appopen_timeout", InterTimeout);
    }

    bool ColdStart = false;
    int AdsAfterLevel = 0;
    bool SoftLaunch = false;
    int InterTimeout = 0;
};

// Capitalises the word, where formatting the bool directly would log it in lower case.
const char* Text(bool value)
{
    return value ? "True" : "False";
}

}

AppOpenManager::AppOpenManager(const data::CommonGameConfig& config, const platform::ServiceSettings& settings)
    : _config(config), _settings(settings)
{}

void AppOpenManager::Initialize()
{
    const auto values = _config.AppOpenAd.Read<AppOpenSettings>();
    ColdStart = values.ColdStart;
    AdsAfterLevel = values.AdsAfterLevel;
    SoftLaunch = values.SoftLaunch;
    InterAfterAppOpenTimeout = values.InterTimeout;
    _unitId = _settings.String("adverts/app_open_unit_id");
    platform::Log::Info("cold: {}, ads after level: {}, soft: {}, inter timeout: {}", Text(values.ColdStart),
                        values.AdsAfterLevel, Text(values.SoftLaunch), values.InterTimeout);
}

}
