#pragma once

#include "platform/Http.h"

namespace framework {

/// Whether a request to the address succeeds.
inline platform::Task<bool> CheckInternetConnectionAsync(platform::Http& http, std::string url)
{
    const platform::HttpRequest request{.Url = std::move(url)};
    const auto response = co_await http.Send(request);
    co_return response.Succeeded();
}

}
