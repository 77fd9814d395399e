#pragma once

#include "platform/Routine.h"

namespace platform {

enum class TrackingAuthorization { NotDetermined, Restricted, Denied, Authorized };

/// The system's own question whether the program may track the player.
class ITrackingAuthorizationClient {
public:
    virtual ~ITrackingAuthorizationClient() = default;

    virtual bool IsRequired() const = 0;
    virtual Task<TrackingAuthorization> Request() = 0;
};

/// This platform has no such question.
class LocalTrackingAuthorizationClient final : public ITrackingAuthorizationClient {
public:
    bool IsRequired() const override { return false; }
    Task<TrackingAuthorization> Request() override { co_return TrackingAuthorization::NotDetermined; }
};

}
