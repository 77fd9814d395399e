/*
 * Asks the system's tracking question at most until one answer is recorded, and reports the
 * showing and the outcome to analytics.
 */
#include "services/consent/IdfaController.h"

#include "platform/Log.h"
#include "platform/PreferenceStore.h"
#include "platform/clients/ITrackingAuthorizationClient.h"
#include "services/analytics/IAnalytics.h"

namespace services {

using namespace platform;

namespace {

constexpr auto ShowedKey = "IDFA_REQUEST_SHOWED";
// Indexed by the numeric value of the status, so the order must match TrackingAuthorization; at()
// throws for a value beyond the four.
constexpr std::array StatusNames{"NOT_DETERMINED", "RESTRICTED", "DENIED", "AUTHORIZED"};

}

bool IdfaController::IsRequestShowed() const
{
    return _store.GetInt(ShowedKey) != 0;
}

Routine IdfaController::ShowRequest()
{
    if (!_client.IsRequired() || IsRequestShowed())
        co_return;
    Send("popup_idfa_show");
    const auto status = co_await _client.Request();
    // Set only after the answer, so a run that ends while the question is open does not count as
    // asked. Other outcomes than the two below count too, but send no event.
    _store.SetInt(ShowedKey, 1);
    if (status == TrackingAuthorization::Denied)
        Send("popup_idfa_deny");
    else if (status == TrackingAuthorization::Authorized)
        Send("popup_idfa_allow");
    Log::Info("IDFA AuthorizationStatus: {}", StatusNames.at(static_cast<std::size_t>(status)));
}

void IdfaController::Send(const std::string& eventName)
{
    _analytics.CustomEvent(eventName, {{"popup_type", "native"}}, AnalyticsType::Amplitude, true);
}

}
