/*
 * Starts the review flow once per preference store and answers the callback without waiting for
 * the outcome: true means started, false means the attempt was already used.
 */
#include "shell/prompts/RateUsSystemHandler.h"

#include "platform/Log.h"
#include "platform/PreferenceStore.h"
#include "platform/clients/ReviewClient.h"

namespace shell {

void RateUsService::ShowNativeRateUs(const std::function<void(bool)>& callback)
{
    _review.Clear();
    _review.Run(Review());
    if (callback)
        callback(true);
}

platform::Routine RateUsService::Review()
{
    auto error = co_await _client.RequestReviewFlow();
    if (error.empty())
        error = co_await _client.LaunchReviewFlow();
    if (!error.empty())
        platform::Log::Warning("{}", error);
}

void RateUsSystemHandler::TryShowRateUs(const std::string&, std::function<void(bool)> callback)
{
    if (!_store.HasKey(RateOffKey)) {
        // Stored and flushed before the flow starts, so a failed or interrupted review still
        // counts as the one attempt.
        _store.SetInt(RateOffKey, 1);
        _store.Flush();
        _service.ShowNativeRateUs(callback);
    } else if (callback) {
        callback(false);
    }
}

}
