/*
 * Builds a named event with unique parameter keys and renders it as one line of text. The
 * constructor and AddParameters both go through AddParameter, so its duplicate check covers them
 * too.
 */
#include "services/analytics/AnalyticsEvent.h"

#include <fmt/format.h>

namespace services {

AnalyticsEvent::AnalyticsEvent(std::string name, const EventParameters& parameters) : _name(std::move(name))
{
    AddParameters(parameters);
}

AnalyticsEvent& AnalyticsEvent::AddParameter(const std::string& parameterName, EventValue value)
{
    if (_parameters.contains(parameterName))
        throw std::invalid_argument("An item with the same key has already been added. Key: " + parameterName);
    _parameters[parameterName] = std::move(value);
    return *this;
}

// If a key is a duplicate, the parameters added before it stay in the event.
AnalyticsEvent& AnalyticsEvent::AddParameters(const EventParameters& parameters)
{
    for (const auto& [key, value] : parameters)
        AddParameter(key, value);
    return *this;
}

std::string AnalyticsEvent::ToString() const
{
    std::vector<std::string> entries;
    for (const auto& [key, value] : _parameters)
        entries.push_back(fmt::format(R"("{}": "{}")", key, LoggableText(key, value)));
    return fmt::format("{} ({})", _name, fmt::join(entries, ", "));
}

std::string LoggableText(const std::string& key, const EventValue& value)
{
    // Any prefix matches, so "a_device_token" is logged as "***".
    return key.ends_with("_device_token") ? "***" : platform::TextOf(value);
}

}
