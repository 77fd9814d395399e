#pragma once

#include "framework/panels/UIManager.h"
#include "framework/popups/NotificationPopupPanel.h"
#include "platform/Localization.h"
#include "platform/ServiceSettings.h"
#include "platform/clients/LinkOpener.h"
#include "services/consent/ConsentSettings.h"

namespace shell {

/// The web pages that the game leads to. Their addresses are service settings.
class ExternalLinks {
public:
    ExternalLinks(const platform::ServiceSettings& settings, const services::GdprLinksSettings& consent,
                  platform::ILinkOpener& opener, framework::UIManager& ui, const platform::Localization& texts)
        : _settings(settings), _consent(consent), _opener(opener), _ui(ui), _texts(texts)
    {}

    std::string StorePage() const { return _settings.String("links/store_page"); }
    std::string PrivacyPolicy() const { return _consent.PrivacyPolicyLink; }
    std::string TermsOfUse() const { return _consent.TermsOfUseLink; }

    /// An empty address is not tried.
    bool Open(const std::string& url) { return !url.empty() && _opener.Open(url); }
    /// Tells the player when the page cannot be opened, so that the press is not lost.
    bool OpenOrTell(const std::string& url)
    {
        if (Open(url))
            return true;
        TellUnavailable();
        return false;
    }
    void TellUnavailable()
    {
        _ui.ShowPanel<framework::NotificationPopupPanel>(
            framework::NotificationPopupPanelData{_texts.Text("links/unavailable")});
    }

private:
    const platform::ServiceSettings& _settings;
    const services::GdprLinksSettings& _consent;
    platform::ILinkOpener& _opener;
    framework::UIManager& _ui;
    const platform::Localization& _texts;
};

}
