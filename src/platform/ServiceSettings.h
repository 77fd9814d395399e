#pragma once

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string>
#include <string_view>

namespace platform {

/// Addresses, keys and stand-in settings: `content/config/services.json` with the user's file laid over it.
/// A setting goes by its path, such as "adverts/banner_unit_id". Values may be secrets, so they are never logged.
class ServiceSettings {
public:
    explicit ServiceSettings(std::string_view overrides = {});
    ~ServiceSettings();

    /// An absent or ill-typed setting reads as the fallback.
    std::string String(std::string_view path, std::string fallback = {}) const;
    bool Bool(std::string_view path, bool fallback = false) const;
    double Number(std::string_view path, double fallback = 0) const;
    /// A list or record as it stands; null when absent.
    nlohmann::ordered_json Json(std::string_view path) const;

private:
    template <class T>
    T Read(std::string_view path, T fallback) const;

    std::unique_ptr<nlohmann::ordered_json> _values;
};

}
