/*
 * Keeps the consent state in the preference store, with yes and no held as integers. Reads go
 * straight to the store, so there is no cached copy to keep in step.
 */
#pragma once

#include "platform/Event.h"
#include "platform/PreferenceStore.h"

namespace services {

/// The stored consent choices. Nothing here flushes the store.
class GdprModel {
public:
    explicit GdprModel(platform::PreferenceStore& store) : _store(store) {}

    /// The key counts, whatever its value.
    bool DialogShown() const { return _store.HasKey(DialogShownKey); }
    void SetDialogShown() { _store.SetInt(DialogShownKey, 1); }
    std::string DialogType() const { return _store.GetString(DialogTypeKey); }
    void SetDialogType(std::string type) { _store.SetString(DialogTypeKey, std::move(type)); }
    /// True only the first time it is asked.
    bool FirstRun();

    // Only 1 means yes here and in the two getters below; any other number reads as no.
    bool AcceptPrivacyPolicy() const { return _store.GetInt(AcceptedKey) == 1; }
    bool ShareAdvertisementData() const { return _store.GetInt(AdvertisementKey) == 1; }
    bool ShareAnalyticsAndSupportData() const { return _store.GetInt(AnalyticsKey) == 1; }
    // With the dialog shown and 1 stored for acceptance this is true; with 0 stored it is false.
    bool HasDecided() const { return DialogShown() && AcceptPrivacyPolicy(); }

    // Does not raise the two sharing events, only PrivacyPolicyAccepted.
    void Accept(bool shareAdvertisementData, bool shareAnalyticsAndSupportData);
    /// Each tells the listeners, then stores.
    void SetShareAdvertisementDataNotify(bool share);
    void SetShareAnalyticsAndSupportDataNotify(bool share);

    // Held in memory only, so it is 0 after each start until set. GdprRoot reads it when building
    // the dialog.
    int MinAge = 0;
    platform::Event<> PrivacyPolicyAccepted;
    platform::Event<bool> ShareAdvertisementDataChanged;
    platform::Event<bool> ShareAnalyticsDataChanged;

private:
    // These texts name data already on players' devices; changing one loses the choice stored
    // under it.
    static constexpr auto DialogShownKey = "DialogShown";
    static constexpr auto DialogTypeKey = "DialogType";
    static constexpr auto FirstRunKey = "FirstRun";
    static constexpr auto AcceptedKey = "AcceptPrivacyPolicy";
    static constexpr auto AdvertisementKey = "ShareAdvertisementData";
    static constexpr auto AnalyticsKey = "ShareAnalyticsAndSupportData";

    platform::PreferenceStore& _store;
};

}
