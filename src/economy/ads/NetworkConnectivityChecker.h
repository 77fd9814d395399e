#pragma once

#include "platform/Http.h"

namespace platform {
class ServiceSettings;
}

namespace economy {

/// Tells a working connection from one that only answers, by the start of a known page.
class NetworkConnectivityChecker {
public:
    NetworkConnectivityChecker(platform::Http& http, const platform::ServiceSettings& settings);

    platform::Task<bool> CheckConnection();
    /// The start of the page, or nothing when the request fails.
    platform::Task<std::string> GetHtmlFromUri(std::string address);

private:
    platform::Http& _http;
    std::string _address;
    std::string _marker;
};

}
