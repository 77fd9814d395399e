#pragma once

#include "platform/Scope.h"

#include <map>
#include <string>

namespace framework {

/// Groups subscriptions by key, so that a group can be ended together. No key is a key too.
class SubscribersContainer {
public:
    platform::Scope& Group(const std::string& key = {}) { return _groups[key]; }
    void FreeSubscribers(const std::string& key = {}) { Group(key).Clear(); }

private:
    std::map<std::string, platform::Scope> _groups;
};

}
