/*
 * Fills the advert identifiers and switches from the service settings, and can later swap all
 * identifiers for a set read from JSON.
 */
#include "economy/ads/ApplovinAdConfig.h"

#include "platform/Json.h"
#include "platform/ServiceSettings.h"

namespace economy {

ApplovinAdConfig::ApplovinAdConfig(const platform::ServiceSettings& settings)
    : IsChineseDisabled(settings.Bool("adverts/disabled_in_china", true)),
      VerboseLogging(settings.Bool("adverts/verbose_logging")),
      ConnectivityProbeUrl(settings.String("adverts/connectivity_probe_url")),
      _keys{settings.String("adverts/sdk_key"),
            {settings.String("adverts/banner_unit_id")},
            {settings.String("adverts/interstitial_unit_id")},
            {settings.String("adverts/rewarded_unit_id")}}
{
    // Otherwise the first level that may carry a banner would only load it.
    EnableBannerOnStart = true;
}

// The text is read into a new Keys first, so a reading error leaves the old identifiers in place.
void ApplovinAdConfig::SetKeys(std::string_view json)
{
    _keys = platform::json::Read<Keys>(json);
}

}
