#pragma once

#include "platform/Json.h"
#include "platform/Log.h"
#include "platform/PreferenceStore.h"
#include "platform/TypeName.h"

#include <variant>

namespace framework {

/// Keeps records as indented JSON under preference keys, without a flush. Members that hold nothing are left out.
class Storage {
public:
    explicit Storage(platform::PreferenceStore& store) : _store(store) {}

    bool HasProperty(const std::string& propertyName) const { return !_store.GetString(propertyName).empty(); }

    /// Replaces `record` with the stored one. A failure is logged and leaves it as it was.
    template <class Record>
    bool Load(Record& record, const std::string& keyName) const
    {
        try {
            record = platform::json::Read<Record>(_store.GetString(keyName));
            return true;
        } catch (const platform::json::Error& error) {
            platform::Log::Error("Error on load {} by key '{}': {}\r\n{}", platform::TypeName(typeid(Record)), keyName,
                                 error.what(), "Storage::Load");
            return false;
        }
    }

    template <class Record>
    void Save(const Record& record, const std::string& keyName)
    {
        _store.SetString(keyName, platform::json::Write(record, {.Indented = true, .OmitNulls = true}));
    }

    template <class Record>
    static std::string GetDefaultSaveKey()
    {
        return platform::TypeName(typeid(Record));
    }

private:
    platform::PreferenceStore& _store;
};

/// A stored member that holds a `Base` or one of the listed subtypes, which is then named by "$type".
/// Stored text can choose among these and nothing else.
template <class Base, std::derived_from<Base>... Subtypes>
struct Polymorphic {
    std::variant<Base, Subtypes...> Value;

    friend void ReadJson(const platform::json::Value& stored, Polymorphic& self)
    {
        auto name = platform::TypeName(typeid(Base));
        if (const auto* type = platform::json::FindMember(stored, "$type"))
            platform::json::Assign(*type, name);
        if (!(self.ReadAs<Base>(name, stored) || ... || self.ReadAs<Subtypes>(name, stored)))
            throw platform::json::Error(fmt::format("The type \"{}\" is not allowed here", name));
    }

    friend void WriteJson(platform::json::Writer& writer, const Polymorphic& self)
    {
        std::visit([&]<class T>(const T& record) { platform::json::WriteTo(writer, Tagged<T>{record}); }, self.Value);
    }

private:
    template <class T>
    struct Tagged {
        void Describe(auto& field)
        {
            if constexpr (!std::same_as<T, Base>)
                field("$type", platform::TypeName(typeid(T)));
            Record.Describe(field);
        }

        T Record;
    };

    template <class T>
    bool ReadAs(const std::string& name, const platform::json::Value& stored)
    {
        if (name != platform::TypeName(typeid(T)))
            return false;
        platform::json::Assign(stored, Value.template emplace<T>());
        return true;
    }
};

}
