/*
 * Fetches a configured page and reports a connection only when the configured marker stands in the
 * kept start of its body, so an answer without the marker does not count.
 */
#include "economy/ads/NetworkConnectivityChecker.h"

#include "platform/ServiceSettings.h"

namespace economy {

using namespace platform;

namespace {

// The marker has to end within these characters, or it is cut off and never found.
constexpr std::size_t CharactersRead = 80;

}

NetworkConnectivityChecker::NetworkConnectivityChecker(Http& http, const ServiceSettings& settings)
    : _http(http),
      _address(settings.String("adverts/connectivity_probe_url")),
      _marker(settings.String("adverts/connectivity_probe_marker"))
{}

Task<bool> NetworkConnectivityChecker::CheckConnection()
{
    auto fetch = GetHtmlFromUri(_address);
    const auto html = co_await std::move(fetch);
    co_return !html.empty() && html.find(_marker) != std::string::npos;
}

// By value, so the coroutine keeps its own address while suspended.
Task<std::string> NetworkConnectivityChecker::GetHtmlFromUri(std::string address)
{
    auto request = _http.Send({.Url = std::move(address)});
    const auto response = co_await std::move(request);
    const bool answered = response.Succeeded() && response.Status >= 200 && response.Status < 299;
    co_return answered ? response.Body.substr(0, CharactersRead) : std::string();
}

}
