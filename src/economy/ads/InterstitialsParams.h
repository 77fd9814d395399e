/*
 * Keeps the on/off switch of interstitial placements by configuration key, filled by Load and
 * consulted by IsEnabledPlacement.
 */
#pragma once

#include "contracts/IInterstitialsParams.h"

#include <map>

namespace economy {

class InterstitialsParams final : public contracts::IInterstitialsParams {
public:
    static constexpr auto PackagedPath = "config/interstitials.json";

    void Load(const std::string& json) override;
    bool IsEnabledPlacement(contracts::AdPlacementName placement) const override;
    std::string GetPlacement(contracts::AdPlacementName placement) const override;

private:
    std::map<std::string, bool> _placements;
};

}
