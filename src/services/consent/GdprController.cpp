/*
 * Decides whether the consent dialog is needed and carries the user's choices to adverts and
 * analytics. The choices live in the model, whose signals lead to the handlers here, and these
 * pass them on as statuses. Initialize() must run before changes in the model can reach the two
 * services. GetGdprState() answers true when the dialog is to be shown, and AcceptPrivacyPolicy()
 * or ApplyChanges() then writes the answer back to the model.
 */
#include "services/consent/GdprController.h"

#include "contracts/IAds.h"
#include "platform/Device.h"

namespace services {

using namespace platform;

namespace {

AnalyticsStatus GetStatus(bool share)
{
    return share ? AnalyticsStatus::Enabled : AnalyticsStatus::Disabled;
}

const char* OnOrOff(bool share)
{
    return share ? "on" : "off";
}

}

GdprController::GdprController(GdprModel& model, IAnalytics& analytics, Lazy<contracts::IAds> ads, Http& http,
                               const ServiceSettings& settings, const Device& device, PreferenceStore& store)
    : _model(model),
      _analytics(analytics),
      _ads(ads),
      _request(http, settings, "consent"),
      _device(device),
      _store(store)
{}

// Needs only the model, so it can be used before a controller exists. Without a decision the
// defaults of StartingConsent stand.
StartingConsent GdprController::StoredConsent(const GdprModel& model)
{
    if (!model.HasDecided())
        return {};
    return {.Analytics = GetStatus(model.ShareAnalyticsAndSupportData()),
            .Ads = GetStatus(model.ShareAdvertisementData())};
}

void GdprController::Initialize()
{
    _scope.Listen(_model.PrivacyPolicyAccepted, [this] { OnPrivacyPolicyAccepted(); });
    _scope.Listen(_model.ShareAdvertisementDataChanged, [this](bool share) { OnShareAdvertisementDataChanged(share); });
    _scope.Listen(_model.ShareAnalyticsDataChanged, [this](bool share) { OnShareAnalyticsDataChanged(share); });
    // A policy accepted before these listeners were attached sends them no signal, so its choices
    // are passed on here.
    if (_model.AcceptPrivacyPolicy())
        OnPrivacyPolicyAccepted();
}

Task<bool> GdprController::GetGdprState()
{
    if (_model.HasDecided())
        co_return false;
    std::optional<GdprData> answer;
    // Offline the answer stays empty, which leads to the dialog below, not to consent by default.
    if (_device.IsOnline())
        answer = co_await _request.Request();

    // A missing type counts as "none". No dialog is needed then, and both kinds of sharing are
    // switched on directly; the choice is not written to the model here.
    if (answer && answer->DialogType.value_or("none") == "none") {
        OnShareAdvertisementDataChanged(true);
        OnShareAnalyticsDataChanged(true);
        co_return false;
    }
    if (answer) {
        // The type is present here, since a missing one has returned above. Without an answer the
        // model keeps the type and age it had.
        _model.SetDialogType(*answer->DialogType);
        _model.MinAge = answer->MinAge;
    }
    _model.SetDialogShown();
    co_return true;
}

void GdprController::AcceptPrivacyPolicy(bool shareAdvertisementData, bool shareAnalyticsData)
{
    _model.Accept(shareAdvertisementData, shareAnalyticsData);
    SendAnalyticsEvent("_popup_accept");
}

void GdprController::ApplyChanges(bool shareAdvertisementData, bool shareAnalyticsData)
{
    // The model's signals carry the change to the services, so no handler is called here.
    _model.SetShareAdvertisementDataNotify(shareAdvertisementData);
    _model.SetShareAnalyticsAndSupportDataNotify(shareAnalyticsData);
    // A refusal that a crash could undo would be no refusal.
    _store.Flush();
    SendAnalyticsEvent("_settings_saved", {{"source", "settings"},
                                           {"advertising", OnOrOff(shareAdvertisementData)},
                                           {"analytics", OnOrOff(shareAnalyticsData)}});
}

void GdprController::OnShareAdvertisementDataChanged(bool accept)
{
    _ads->OnShareAdsDataValueSet(GetStatus(accept));
}

void GdprController::OnShareAnalyticsDataChanged(bool accept)
{
    _analytics.OnShareAnalyticsDataValueSet(GetStatus(accept));
}

void GdprController::OnPrivacyPolicyAccepted()
{
    // Both statuses go out before the event, so its listeners run after adverts and analytics have
    // been told.
    OnShareAdvertisementDataChanged(_model.ShareAdvertisementData());
    OnShareAnalyticsDataChanged(_model.ShareAnalyticsAndSupportData());
    PrivacyPolicyAccepted.Raise();
}

void GdprController::SendAnalyticsEvent(const std::string& suffix, const EventParameters& parameters)
{
    // The dialog's type begins the event name, so a type "gdpr" would give "gdpr_popup_accept".
    // The type must therefore be set before the event is sent.
    _analytics.CustomEvent(_model.DialogType() + suffix, parameters, AnalyticsType::Amplitude, false);
}

}
