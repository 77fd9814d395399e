#pragma once

#include <string>

namespace platform {

/// Hands an address to the player's browser or mail program.
class ILinkOpener {
public:
    virtual ~ILinkOpener() = default;
    /// Returns whether it was handed over.
    virtual bool Open(const std::string& url) = 0;
};

/// Addresses come from settings and remote values, so only web and mail addresses are opened.
class SystemLinkOpener final : public ILinkOpener {
public:
    bool Open(const std::string& url) override;
};

}
