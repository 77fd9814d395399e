#pragma once

#include "framework/stage/ViewModel.h"
#include "platform/Device.h"
#include "shell/prompts/ExternalLinks.h"

namespace shell {

class AboutPage : public framework::ViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the settings screen")
    Q_PROPERTY(QString appVersion READ VersionText CONSTANT)

public:
    explicit AboutPage(ExternalLinks& links) : _links(links) {}

    static QString VersionText()
    {
        return QString::fromStdString("App version: " + platform::Device::ApplicationVersion());
    }

    Q_INVOKABLE void OpenPolicyPage() { _links.Open(_links.PrivacyPolicy()); }
    Q_INVOKABLE void OpenToSPage() { _links.Open(_links.TermsOfUse()); }

private:
    ExternalLinks& _links;
};

}
