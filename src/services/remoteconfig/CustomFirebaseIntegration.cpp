/*
 * Reports the A/B group of a player in the first session and remembers it.
 */
#include "services/remoteconfig/CustomFirebaseIntegration.h"

#include "data/saves/ISaveService.h"
#include "platform/PreferenceStore.h"
#include "services/analytics/IAnalytics.h"
#include "services/remoteconfig/FirebaseManager.h"

namespace services {

void CustomFirebaseIntegration::TryGetAbSegmentInfo()
{
    constexpr auto Key = FirebaseConfig::GroupIdKey;
    const auto group = _manager.GetConfig(Key);
    // A group equal to the stored one was already reported; a changed group is reported again.
    if (_saves->CurrentSaveData().sessionCount > 1 || group.empty() || group == _store.GetString(Key))
        return;
    _analytics.CustomEvent("ab_segment", {{"segment_name", group}}, AnalyticsType::Firebase, false);
    _store.SetString(Key, group);
    // Flushed at once, so that a restart does not repeat the event.
    _store.Flush();
}

}
