#pragma once

#include "platform/Json.h"
#include "platform/Log.h"
#include "platform/PreferenceStore.h"

namespace blockpuzzle {

/// Keeps one record as indented JSON under a preference key.
template <class Record>
class PlayerPrefsPersistenceHandler {
public:
    /// `owner` names the record in the log.
    PlayerPrefsPersistenceHandler(platform::PreferenceStore& store, std::string key, std::string owner)
        : _store(store), _key(std::move(key)), _owner(std::move(owner))
    {}

    /// Reaches the disk before it returns, so that a kill loses nothing.
    void Save(const Record& record)
    {
        _store.SetString(_key, platform::json::Write(record, platform::json::Indented));
        _store.Flush();
    }

    /// A blank record when none is stored or it is damaged.
    Record Load() const
    {
        try {
            if (_store.HasKey(_key))
                return platform::json::Read<Record>(_store.GetString(_key));
            platform::Log::Info("{}: persistent data not found.", _owner);
        } catch (const std::exception& error) {
            platform::Log::Error("{}: persistent data is unreadable. {}", _owner, error.what());
        }
        return {};
    }

private:
    platform::PreferenceStore& _store;
    std::string _key;
    std::string _owner;
};

}
