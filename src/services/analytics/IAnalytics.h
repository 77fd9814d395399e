#pragma once

#include "contracts/Enums.h"
#include "platform/Event.h"
#include "services/analytics/AnalyticsEvent.h"

namespace services {

using contracts::AnalyticsStatus;

/// The providers that an event is meant for.
enum class AnalyticsType {
    Facebook = 1,
    Firebase = 4,
    Appsflyer = 8,
    Amplitude = 16,
    UA = Firebase | Appsflyer,
    Default = Amplitude,
    All = UA | Amplitude,
};

constexpr AnalyticsType operator|(AnalyticsType first, AnalyticsType second)
{
    return static_cast<AnalyticsType>(static_cast<int>(first) | static_cast<int>(second));
}

constexpr bool Includes(AnalyticsType mask, AnalyticsType provider)
{
    return (mask | provider) == mask;
}

/// Until the player decides, data flows as if sharing were allowed.
constexpr bool IsEnabled(AnalyticsStatus status)
{
    return status != AnalyticsStatus::Disabled;
}

/// What the stored consent allowed when the program started.
struct StartingConsent {
    AnalyticsStatus Analytics = AnalyticsStatus::Awaiting;
    AnalyticsStatus Ads = AnalyticsStatus::Awaiting;
};

/// The hub through which every event reaches the providers.
class IAnalytics {
public:
    virtual ~IAnalytics() = default;

    /// Throws when a default parameter repeats one of the event's own.
    virtual void CustomEvent(AnalyticsEvent analyticsEvent, AnalyticsType analyticsType, bool trackDefaultParams) = 0;
    void CustomEvent(const std::string& eventName, const EventParameters& parameters, AnalyticsType analyticsType,
                     bool trackDefaultParams)
    {
        CustomEvent(AnalyticsEvent(eventName, parameters), analyticsType, trackDefaultParams);
    }

    virtual void OnShareAnalyticsDataValueSet(AnalyticsStatus status) = 0;

    /// Its handlers fill in the default parameters, each after the one before.
    platform::Event<EventParameters&> ParametersFiller;
};

}
