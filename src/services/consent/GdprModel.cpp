/*
 * Writes the consent choices to the preference store and raises the matching events.
 */
#include "services/consent/GdprModel.h"

namespace services {

bool GdprModel::FirstRun()
{
    if (_store.HasKey(FirstRunKey))
        return false;
    _store.SetInt(FirstRunKey, 1);
    return true;
}

void GdprModel::Accept(bool shareAdvertisementData, bool shareAnalyticsAndSupportData)
{
    _store.SetInt(AdvertisementKey, shareAdvertisementData);
    _store.SetInt(AnalyticsKey, shareAnalyticsAndSupportData);
    _store.SetInt(AcceptedKey, 1);
    // Raised last, so a listener that reads the model finds both choices and the acceptance
    // already stored.
    PrivacyPolicyAccepted.Raise();
}

void GdprModel::SetShareAdvertisementDataNotify(bool share)
{
    // During this call the store still holds the old choice, so listeners must use the argument.
    ShareAdvertisementDataChanged.Raise(share);
    _store.SetInt(AdvertisementKey, share);
}

void GdprModel::SetShareAnalyticsAndSupportDataNotify(bool share)
{
    ShareAnalyticsDataChanged.Raise(share);
    _store.SetInt(AnalyticsKey, share);
}

}
