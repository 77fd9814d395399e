#pragma once

#include "platform/ServiceSettings.h"
#include "platform/clients/LinkOpener.h"
#include "services/consent/ConsentSettings.h"

namespace shell {

/// The web pages that the game leads to. Their addresses are service settings.
class ExternalLinks {
public:
    ExternalLinks(const platform::ServiceSettings& settings, const services::GdprLinksSettings& consent,
                  platform::ILinkOpener& opener)
        : _settings(settings), _consent(consent), _opener(opener)
    {}

    std::string StorePage() const { return _settings.String("links/store_page"); }
    std::string PrivacyPolicy() const { return _consent.PrivacyPolicyLink; }
    std::string TermsOfUse() const { return _consent.TermsOfUseLink; }

    bool Open(const std::string& url) { return _opener.Open(url); }

private:
    const platform::ServiceSettings& _settings;
    const services::GdprLinksSettings& _consent;
    platform::ILinkOpener& _opener;
};

}
