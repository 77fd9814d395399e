#pragma once

#include <optional>
#include <string>

namespace platform {

/// The values that the remote configuration service has activated.
class IRemoteValues {
public:
    virtual ~IRemoteValues() = default;
    virtual std::optional<std::string> Find(const std::string& key) const = 0;
};

}
