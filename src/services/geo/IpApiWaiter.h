/*
 * Declares the start-up step that runs the geolocation request and copies its answer into the
 * GeoData it was given.
 */
#pragma once

#include "framework/commands/AbstractWaiter.h"
#include "platform/Device.h"
#include "services/geo/GeoRequest.h"

namespace services {

/// Looks the country up while the game loads.
class IpApiWaiter final : public framework::AbstractWaiter {
public:
    IpApiWaiter(GeoData& geoData, const platform::Device& device, platform::Http& http,
                const platform::ServiceSettings& settings)
        : _geoData(geoData), _device(device), _request(http, settings, "geolocation")
    {}

    int Order() const override { return -100; }

private:
    void Execute() override;
    platform::Routine LookUp();

    // Owned elsewhere and overwritten as a whole, so it must outlive the lookup.
    GeoData& _geoData;
    const platform::Device& _device;
    GeoRequest<GeoData> _request;
};

}
