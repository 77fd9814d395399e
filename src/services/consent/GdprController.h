/*
 * Joins the stored consent model, the location request, adverts and analytics behind the one
 * object that the consent screens call. The dialog reports through OpenedGDPR, ShowTerms and
 * AcceptPrivacyPolicy, and the settings window saves through ApplyChanges. GetGdprState decides
 * whether there is a dialog at all, and PrivacyPolicyAccepted tells GdprRoot to close it and
 * GdprWaiter to go on.
 */
#pragma once

#include "platform/Container.h"
#include "platform/Scope.h"
#include "services/analytics/IAnalytics.h"
#include "services/consent/GdprModel.h"
#include "services/geo/GeoRequest.h"

namespace contracts {
class IAds;
}

namespace platform {
class Device;
}

namespace services {

/// What the consent service answers.
struct GdprData : GeoData {
    static constexpr const char* RequestName = "consent";

    // An empty optional is unequal to any text, so an answer without a dialog type gives false.
    bool InCalifornia() const { return DialogType == "ccpa"; }

    // Hides the base version: Country is read as "country" here, not "cc", and IsInited is not
    // among the fields.
    void Describe(auto& field)
    {
        field("country", Country);
        field("dialogType", DialogType);
        field("minAge", MinAge);
    }

    std::optional<std::string> DialogType = "gdpr";
    int MinAge = 16;
};

/// Finds out whether consent must be asked for, and hands the player's choices to adverts and analytics.
class GdprController final : public platform::IInitializable {
public:
    GdprController(GdprModel& model, IAnalytics& analytics, platform::Lazy<contracts::IAds> ads, platform::Http& http,
                   const platform::ServiceSettings& settings, const platform::Device& device,
                   platform::PreferenceStore& store);

    static StartingConsent StoredConsent(const GdprModel& model);

    void Initialize() override;
    // Showing the dialog is not enough: the policy must also have been accepted.
    bool SettingsAvailable() const { return _model.HasDecided(); }
    /// Whether the consent dialog must be shown.
    platform::Task<bool> GetGdprState();

    void OpenedGDPR() { SendAnalyticsEvent("_popup_show"); }
    void ShowTerms() { SendAnalyticsEvent("_popup_terms"); }
    void AcceptPrivacyPolicy(bool shareAdvertisementData, bool shareAnalyticsData);
    /// Saves what the privacy settings show.
    void ApplyChanges(bool shareAdvertisementData, bool shareAnalyticsData);

    platform::Event<> PrivacyPolicyAccepted;

private:
    void OnShareAdvertisementDataChanged(bool accept);
    void OnShareAnalyticsDataChanged(bool accept);
    void OnPrivacyPolicyAccepted();
    void SendAnalyticsEvent(const std::string& suffix, const EventParameters& parameters = {});

    GdprModel& _model;
    IAnalytics& _analytics;
    platform::Lazy<contracts::IAds> _ads;
    GeoRequest<GdprData> _request;
    const platform::Device& _device;
    platform::PreferenceStore& _store;
    platform::Scope _scope;
};

}
