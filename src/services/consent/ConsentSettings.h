#pragma once

#include <string>
#include <vector>

namespace platform {
class ServiceSettings;
}

namespace services {

struct LinkContainer {
    void Describe(auto& field)
    {
        field("name", Name);
        field("url", Url);
    }

    std::string Name;
    std::string Url;
};

/// Where the consent views lead.
struct GdprLinksSettings {
    explicit GdprLinksSettings(const platform::ServiceSettings& settings);

    std::string TermsOfUseLink;
    std::string PrivacyPolicyLink;
    std::vector<LinkContainer> AdvertisementPartnersURLs;
    std::vector<LinkContainer> AnalyticsAndSupportPartnersURLs;
};

/// The ages of consent, for when no service can be asked, and how to write them.
class OfflineCountryLimitations {
public:
    explicit OfflineCountryLimitations(const platform::ServiceSettings& settings);

    /// The first word stands in for an age that has none. Empty when there are no words.
    std::string GetWordFromAge(int age) const;
    /// 0 for an unknown country.
    int GetMinAgeByRegion(const std::string& code) const;

private:
    struct CountryAge {
        void Describe(auto& field)
        {
            field("country", CountryCode);
            field("min_age", MinAge);
        }

        std::string CountryCode;
        int MinAge = 0;
    };

    struct AgeWord {
        void Describe(auto& field)
        {
            field("age", Age);
            field("word", Word);
        }

        int Age = 0;
        std::string Word;
    };

    std::vector<CountryAge> _countryLimitations;
    std::vector<AgeWord> _ageWords;
};

}
