#pragma once

#include <string>

namespace services {

/// Where the device is, as far as the lookup at the start could tell.
struct GeoData {
    /// Names the request in the log.
    static constexpr const char* RequestName = "location";

    bool InEu() const;
    bool InCn() const { return Country == "CN"; }

    void Describe(auto& field)
    {
        field("IsInited", IsInited);
        field("cc", Country);
    }

    bool IsInited = false;  ///< An answer was received.
    std::string Country = "none";
};

}
