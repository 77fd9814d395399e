#pragma once

#include "platform/DateTime.h"

namespace services {

/// What is remembered of the install, so that each milestone is reported once.
struct AnalyticsData {
    void Describe(auto& field)
    {
        field("m_firstLaunch", m_firstLaunch);
        field("m_lastLaunch", m_lastLaunch);
        field("m_loggedSession", m_loggedSession);
        field("m_sessionsCount", m_sessionsCount);
        field("m_loggedSet", m_loggedSet);
        field("m_watchedAdsCount", m_watchedAdsCount);
        field("m_loggedWatchedAds", m_loggedWatchedAds);
        field("m_dayOneEventSended", m_dayOneEventSended);
        field("m_dayOneLongSessionSended", m_dayOneLongSessionSended);
        field("m_dayTwoLongSessionSended", m_dayTwoLongSessionSended);
        field("m_dayThreeLongSessionSended", m_dayThreeLongSessionSended);
        field("m_wasDay1Retention", m_wasDay1Retention);
        field("m_monetizationEventSent", m_monetizationEventSent);
    }

    platform::DateTime m_firstLaunch;  ///< In UTC.
    platform::DateTime m_lastLaunch;   ///< The last start that was the first of its day, in local time.
    int m_loggedSession = 0;
    int m_sessionsCount = 0;
    int m_loggedSet = 0;
    int m_watchedAdsCount = 0;
    int m_loggedWatchedAds = 0;
    bool m_dayOneEventSended = false;
    bool m_dayOneLongSessionSended = false;
    bool m_dayTwoLongSessionSended = false;
    bool m_dayThreeLongSessionSended = false;
    bool m_wasDay1Retention = false;
    bool m_monetizationEventSent = false;
};

}
