#pragma once

namespace platform {

class IAdvertisingIdClient {
public:
    virtual ~IAdvertisingIdClient() = default;
    /// Throws when the system cannot say.
    virtual bool IsLimitAdTrackingEnabled() const = 0;
};

/// A desktop has no advertising identifier, so there is nothing to track anyone by.
class LocalAdvertisingIdClient final : public IAdvertisingIdClient {
public:
    bool IsLimitAdTrackingEnabled() const override { return true; }
};

}
