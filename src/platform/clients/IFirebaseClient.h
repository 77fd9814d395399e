#pragma once

#include "platform/Event.h"
#include "platform/Routine.h"
#include "platform/clients/IRemoteValues.h"

namespace platform {

/// Remote configuration, with the messaging, installations and crash reporting that come with it.
class IFirebaseClient : public IRemoteValues {
public:
    static constexpr auto Available = "Available";

    /// Answers with the name of the status.
    virtual Task<std::string> CheckAndFixDependencies() = 0;
    /// Takes the default application, limits its log to errors and starts collecting crashes. Throws when it cannot.
    virtual void OpenDefaultApp() = 0;
    /// Answers whether a token came.
    virtual Task<bool> RefreshInstallationsToken() = 0;
    /// Always asks the server, and answers whether that worked.
    virtual Task<bool> Fetch() = 0;
    /// Makes the fetched values the ones that `Find` reads.
    virtual Routine Activate() = 0;
    virtual void ReportException(const std::string& message) = 0;

    /// Follows `OpenDefaultApp`, possibly several times.
    Event<const std::string&> MessagingTokenReceived;
};

}
