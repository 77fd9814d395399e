/*
 * Ties the attribution client to the rest of the program: revenue goes out through it, and
 * conversion data comes back by its signals. The last data read stays available, and an event
 * tells when it has been replaced.
 */
#pragma once

#include "contracts/IAds.h"
#include "platform/Container.h"
#include "platform/Scope.h"
#include "platform/clients/AnalyticsClients.h"
#include "services/analytics/IAdRevenueLogger.h"

namespace platform {
class ServiceSettings;
}

namespace services {

/// Starts the attribution client, keeps what it learns of the install, and reports advert revenue to it.
class AppsFlyerManager final : public IAdRevenueLogger, public platform::IInitializable {
public:
    AppsFlyerManager(platform::IAppsFlyerClient& client, const platform::ServiceSettings& settings,
                     platform::Signal<contracts::AdsInitedSignal>& adsInited);

    void Initialize() override;
    void LogAdRevenue(const std::string& monetizationNetworkName, double revenue, const std::string& currency,
                      const platform::EventParameters& additionalParams) override;

    /// Missing until the first data arrives.
    const std::optional<platform::TextParameters>& ConversionDataDictionary() const { return _conversionData; }
    // Raised with the new dictionary already in place. A failed delivery raises nothing.
    platform::Event<> ConversionDataChanged;

private:
    void OnConversionDataSuccess(const std::string& conversionData);
    static void OnConversionDataFail(const std::string& error);

    // Held by reference, as are the settings, so both must outlive this object.
    platform::IAppsFlyerClient& _client;
    const platform::ServiceSettings& _settings;
    bool _isDebugging;
    std::optional<platform::TextParameters> _conversionData;
    // Declared last and so destroyed first, while the members its listeners use still exist.
    platform::Scope _scope;
};

}
