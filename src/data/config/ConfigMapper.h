#pragma once

namespace contracts {
class IFirebaseManager;
}

namespace data {

class RemoteConfig;

struct ConfigMapper {
    /// Writes the active remote values into the marked fields. An unreadable one falls back to the last one applied.
    static void SetRemappedData(RemoteConfig& asset, contracts::IFirebaseManager& manager);
};

}
