/*
 * Loads the links, partner lists and ages of consent from the service settings when the objects
 * are built; the lookups after that work on the loaded lists alone.
 */
#include "services/consent/ConsentSettings.h"

#include "platform/Json.h"
#include "platform/Log.h"
#include "platform/ServiceSettings.h"

namespace services {

using namespace platform;

namespace {

// All or nothing: an entry that cannot be read empties the whole list and leaves a warning, so the
// constructors go on with no entries instead of failing.
template <class Entry>
std::vector<Entry> ReadList(const ServiceSettings& settings, std::string_view path)
{
    try {
        std::vector<Entry> entries;
        json::Assign(settings.Json(path), entries);
        return entries;
    } catch (const json::Error& error) {
        Log::Warning("The service setting \"{}\" cannot be read: {}", path, error.what());
        return {};
    }
}

}

GdprLinksSettings::GdprLinksSettings(const ServiceSettings& settings)
    : AdvertisementPartnersURLs(ReadList<LinkContainer>(settings, "consent/advertising_partners")),
      AnalyticsAndSupportPartnersURLs(ReadList<LinkContainer>(settings, "consent/analytics_partners"))
{
    // The flag picks a group, and both links come from it: when it is off, the terms are read from
    // "consent/links/terms_of_use".
    const std::string links = settings.Bool("consent/use_lumetra_links") ? "consent/lumetra_links" : "consent/links";
    TermsOfUseLink = settings.String(links + "/terms_of_use");
    PrivacyPolicyLink = settings.String(links + "/privacy_policy");
}

OfflineCountryLimitations::OfflineCountryLimitations(const ServiceSettings& settings)
    : _countryLimitations(ReadList<CountryAge>(settings, "consent/country_ages")),
      _ageWords(ReadList<AgeWord>(settings, "consent/age_words"))
{}

std::string OfflineCountryLimitations::GetWordFromAge(int age) const
{
    // An entry with an empty word is treated like a missing one. With the words 16 "a" and 18 "b",
    // age 18 gives "b" and age 20 falls back to "a".
    const auto found = std::ranges::find(_ageWords, age, &AgeWord::Age);
    if (found != _ageWords.end() && !found->Word.empty())
        return found->Word;
    return _ageWords.empty() ? "" : _ageWords.front().Word;
}

int OfflineCountryLimitations::GetMinAgeByRegion(const std::string& code) const
{
    // Codes must match exactly, case included, and the first entry wins if a country is listed
    // twice.
    const auto found = std::ranges::find(_countryLimitations, code, &CountryAge::CountryCode);
    return found != _countryLimitations.end() ? found->MinAge : 0;
}

}
