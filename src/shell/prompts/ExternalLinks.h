#pragma once

#include "platform/ServiceSettings.h"
#include "platform/clients/LinkOpener.h"

namespace shell {

/// The web pages that the game leads to. Their addresses are service settings.
class ExternalLinks {
public:
    ExternalLinks(const platform::ServiceSettings& settings, platform::ILinkOpener& opener)
        : _settings(settings), _opener(opener)
    {}

    std::string StorePage() const { return _settings.String("links/store_page"); }
    std::string PrivacyPolicy() const { return _settings.String("links/privacy_policy"); }
    std::string TermsOfUse() const { return _settings.String("links/terms_of_use"); }

    bool Open(const std::string& url) { return _opener.Open(url); }

private:
    const platform::ServiceSettings& _settings;
    platform::ILinkOpener& _opener;
};

}
