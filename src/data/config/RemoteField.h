#pragma once

#include "platform/Container.h"
#include "platform/Json.h"
#include "platform/clients/IRemoteValues.h"

namespace data {

/// A key whose value is asked of the remote configuration at every read. Its default is in `config/defaults.json`,
/// where {"$file": path} stands for the text of a packaged file.
template <class T>
class RemoteField {
public:
    RemoteField(platform::Lazy<platform::IRemoteValues> remote, std::string key) : _remote(remote), _key(std::move(key))
    {}

    const std::string& Key() const { return _key; }
    /// A remote text that is not a `T` is logged and reads as zero.
    T Value() const;
    T operator()() const { return Value(); }
    T Default() const;

private:
    platform::Lazy<platform::IRemoteValues> _remote;
    std::string _key;
};

using IntRemoteField = RemoteField<int>;
using FloatRemoteField = RemoteField<float>;
using BoolRemoteField = RemoteField<bool>;

/// Most texts are JSON. Read through these operations, one that is unreadable is logged and gives way to the default.
class StringRemoteField : public RemoteField<std::string> {
public:
    using RemoteField::RemoteField;

    /// Hands the text to `reader`, and the default after it if it throws.
    template <class Reader>
    auto ReadWith(Reader reader) const
    {
        try {
            return reader(Value());
        } catch (const std::exception& error) {
            platform::Log::Error("Could not read \"{}\" from remote config: {}", Key(), error.what());
            return reader(Default());
        }
    }

    template <class Record>
    Record Read() const
    {
        return ReadWith([](const std::string& text) { return platform::json::Read<Record>(text); });
    }

    /// This platform's entry of a text like {"android": 2, "ios": 3}.
    template <class Entry>
    Entry ReadForPlatform() const
    {
        return ReadWith(platform::json::ReadForPlatform<Entry>);
    }
};

using JsonRemoteField = StringRemoteField;

}
