#pragma once

#include "platform/clients/EventParameters.h"

namespace services {

using platform::EventParameters;
using platform::EventValue;

class AnalyticsEvent {
public:
    explicit AnalyticsEvent(std::string name, const EventParameters& parameters = {});

    const std::string& Name() const { return _name; }
    const EventParameters& Parameters() const { return _parameters; }

    /// Each throws for a key that is already there.
    AnalyticsEvent& AddParameter(const std::string& parameterName, EventValue value);
    AnalyticsEvent& AddParameters(const EventParameters& parameters);

    /// For the log.
    std::string ToString() const;

private:
    std::string _name;
    EventParameters _parameters;
};

/// A parameter's text for the log, where the messaging token is masked.
std::string LoggableText(const std::string& key, const EventValue& value);

}
