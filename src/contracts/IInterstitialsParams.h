#pragma once

#include "contracts/Enums.h"

#include <string>

namespace contracts {

/// Switches each interstitial placement on or off, and names it for analytics.
class IInterstitialsParams {
public:
    virtual ~IInterstitialsParams() = default;

    /// An unreadable text is logged and gives way to the packaged one.
    virtual void Load(const std::string& json) = 0;
    virtual bool IsEnabledPlacement(AdPlacementName placement) const = 0;
    virtual std::string GetPlacement(AdPlacementName placement) const = 0;
};

}
