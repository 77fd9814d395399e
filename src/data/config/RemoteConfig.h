#pragma once

#include "platform/EnumNames.h"

#include <functional>
#include <vector>

namespace data {

/// Settings whose marked fields are overwritten when remote values arrive. Bind each `.As<RemoteConfig>()`, which is
/// how the mapping pass finds it.
class RemoteConfig {
public:
    struct MarkedField {
        std::string Name;
        /// Stores the text's value in the field, unless it is not of the field's kind.
        std::function<bool(const std::string&)> TryApply;
        std::function<std::string()> Json;
    };

    RemoteConfig() = default;
    RemoteConfig(const RemoteConfig&) = delete;
    RemoteConfig& operator=(const RemoteConfig&) = delete;
    virtual ~RemoteConfig() = default;

    const std::vector<MarkedField>& MarkedFields() const { return _marked; }

    /// For debugging: lists the marked fields, and sets one by its key.
    std::string GetConfigJson() const;
    void SetJsonToConfig(const std::string& fieldName, const std::string& text);

protected:
    /// Called from constructors, so a base's fields come before those of its subclass.
    void Mark(std::string key, bool& field);
    void Mark(std::string key, int& field);
    void Mark(std::string key, float& field);

    /// Takes only the exact name of a member.
    template <platform::NamedEnum E>
    void Mark(std::string key, E& field)
    {
        const auto tryApply = [&field](const std::string& text) {
            const auto value = platform::ParseEnum<E>(text);
            if (!value || platform::NameOf(*value) != text)
                return false;
            field = *value;
            return true;
        };
        _marked.push_back({std::move(key), tryApply, [&field] { return std::to_string(static_cast<int>(field)); }});
    }

private:
    std::vector<MarkedField> _marked;
};

}
