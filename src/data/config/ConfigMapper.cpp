/*
 * Passes remote texts through each marked field's own parser and tells the manager which ones did
 * not fit.
 */
#include "data/config/ConfigMapper.h"

#include "contracts/IFirebaseManager.h"
#include "data/config/RemoteConfig.h"

namespace data {

void ConfigMapper::SetRemappedData(RemoteConfig& asset, contracts::IFirebaseManager& manager)
{
    if (!manager.IsReady())
        return;
    for (const auto& field : asset.MarkedFields()) {
        const auto received = manager.GetConfig(field.Name);
        if (field.TryApply(received)) {
            // Becomes the fallback for the next unreadable value.
            manager.SetDefaultValue(field.Name, received);
        } else if (field.TryApply(manager.GetDefaultConfig(field.Name))) {
            // Taken from the field after TryApply, so it is the value now in use: an int default
            // of " 5 " is stored back as "5".
            const auto applied = field.Json();
            manager.SetDefaultValue(field.Name, applied);
            manager.HandleRemoteConfigIssue(field.Name, received, applied);
        }
    }
}

}
