#pragma once

#include "framework/stage/ViewModel.h"
#include "platform/Device.h"
#include "shell/prompts/ExternalLinks.h"
#include "shell/settings/SettingsMenu.h"

namespace shell {

class AboutPage : public framework::ViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the settings screen")
    Q_PROPERTY(QString appVersion READ VersionText CONSTANT)

public:
    AboutPage(SettingsMenu& menu, ExternalLinks& links) : _menu(menu), _links(links) {}

    static QString VersionText()
    {
        return QString::fromStdString("App version: " + platform::Device::ApplicationVersion());
    }

    /// A page that cannot be opened is read in the text packaged with the game, as in the consent dialog.
    Q_INVOKABLE void OpenPolicyPage() { Open(_links.PrivacyPolicy(), SettingsMenu::PrivacyPolicy); }
    Q_INVOKABLE void OpenToSPage() { Open(_links.TermsOfUse(), SettingsMenu::TermsOfUse); }

private:
    void Open(const std::string& url, SettingsMenu::Dialog packaged)
    {
        if (!_links.Open(url))
            _menu.ShowDialog(packaged);
    }

    SettingsMenu& _menu;
    ExternalLinks& _links;
};

}
