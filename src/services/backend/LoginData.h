/*
 * Shapes the install report as JSON. LoginParams holds the facts, and LoginData puts them beside
 * their signature; each lists its keys in Describe(). The signature is made once, in the
 * constructor, so facts changed after that no longer match it.
 */
#pragma once

#include <cstdint>
#include <string>

namespace services {

/// The device and its install, as the backend wants them.
struct LoginParams {
    // The signature is taken over the JSON of these fields, so changing a key here changes the
    // signed text as well as the sent one.
    void Describe(auto& field)
    {
        field("device_id", DeviceId);
        field("ts", Timestamp);
        field("game_id", GameId);
        field("application_id", ApplicationId);
        field("version", Version);
        field("language", Language);
        field("current_region", CurrentRegion);
        field("install_region", InstallRegion);
        field("current_country", CurrentCountry);
        field("install_country", InstallCountry);
        // The key differs from the member's name: it carries the user id that was given for
        // attribution.
        field("firebase_id", AttributionId);
        field("platform", Platform);
        field("install_date", InstallDate);
    }

    std::string DeviceId;
    // Unix seconds in UTC, as is InstallDate.
    std::int64_t Timestamp = 0;
    int GameId = 1;
    std::string ApplicationId;
    std::string Version;
    std::string Language;
    std::string CurrentRegion;
    std::string InstallRegion;
    std::string CurrentCountry;
    std::string InstallCountry;
    std::string AttributionId;
    std::string Platform = "Android";
    std::int64_t InstallDate = 0;
};

/// The signed install report.
struct LoginData {
    LoginData(LoginParams parameters, const std::string& signingKey);

    void Describe(auto& field)
    {
        field("request_data", RequestData);
        field("sig", Signature);
    }

    LoginParams RequestData;
    std::string Signature;
};

/// The backend's name for the language of a locale such as "en_GB".
std::string SystemLanguageName(const std::string& localeName);

}
