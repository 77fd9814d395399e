#pragma once

#include "platform/Event.h"

#include <string>

namespace contracts {

/// A remote value that could not be read, and the one used in its place.
struct AffectedParameter {
    void Describe(auto& field)
    {
        field("ParameterName", ParameterName);
        field("ReceivedValue", ReceivedValue);
        field("AppliedValue", AppliedValue);
    }

    std::string ParameterName;
    std::string ReceivedValue;
    std::string AppliedValue;
};

/// The remote configuration service, as the mapping of marked fields and its report see it.
class IFirebaseManager {
public:
    virtual ~IFirebaseManager() = default;

    virtual bool IsReady() const = 0;
    /// The active value; empty when there is none.
    virtual std::string GetConfig(const std::string& key) const = 0;
    /// The text last applied to a marked key; empty when there is none.
    virtual std::string GetDefaultConfig(const std::string& key) const = 0;
    virtual void SetDefaultValue(const std::string& key, const std::string& text) = 0;
    /// Hands a non-fatal error to crash reporting.
    virtual void ReportException(const std::string& message) = 0;

    void HandleRemoteConfigIssue(const std::string& name, const std::string& received, const std::string& applied)
    {
        EventOnConfigIssue.Raise({name, received, applied});
    }

    platform::Event<const AffectedParameter&> EventOnConfigIssue;
    /// Follows each mapping pass, and tells whether the wait for the values ran out.
    platform::Event<bool> EventOnConfigUpdated;
};

}
