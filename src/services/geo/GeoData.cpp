/*
 * Matches Country against a fixed list of upper-case codes, so the default "none" counts as
 * outside.
 */
#include "services/geo/GeoData.h"

#include <algorithm>
#include <array>

namespace services {

bool GeoData::InEu() const
{
    // Holds the 27 member states and GB, so it is wider than membership.
    constexpr std::array EuropeanCountries{"AT", "BE", "BG", "HR", "CY", "CZ", "DK", "EE", "FI", "FR",
                                           "DE", "GR", "HU", "IE", "IT", "LV", "LT", "LU", "MT", "NL",
                                           "PL", "PT", "RO", "SK", "SI", "ES", "SE", "GB"};
    return std::ranges::any_of(EuropeanCountries, [this](const char* code) { return Country == code; });
}

}
