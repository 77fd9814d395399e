#pragma once

#include "contracts/IAnalyticsManager.h"
#include "framework/stage/Stage.h"
#include "framework/stage/ViewModel.h"
#include "platform/Scope.h"
#include "shell/prompts/ExternalLinks.h"

namespace data {
class Preferences;
}

namespace shell {

/// Asks for the terms of service to be accepted.
class ToSDialog : public framework::ViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the container")
    Q_PROPERTY(bool interactable MEMBER _interactable NOTIFY changed)
    Q_PROPERTY(QString termsUrl READ TermsUrl CONSTANT)
    Q_PROPERTY(QString policyUrl READ PolicyUrl CONSTANT)

public:
    ToSDialog(framework::Stage& stage, contracts::IAnalyticsManager& analytics, data::Preferences& preferences,
              ExternalLinks& links)
        : _stage(stage), _analytics(analytics), _preferences(preferences), _links(links)
    {}

    QString TermsUrl() const { return QString::fromStdString(_links.TermsOfUse()).toHtmlEscaped(); }
    QString PolicyUrl() const { return QString::fromStdString(_links.PrivacyPolicy()).toHtmlEscaped(); }

    void Show();
    Q_INVOKABLE void AcceptTermsOfService();
    /// Takes the link under a click, which is empty between links.
    Q_INVOKABLE void OpenLink(const QString& url);

    platform::Event<> TermsOfServiceAccepted;

private:
    platform::Routine FadeOutAndAccept();

    framework::Stage& _stage;
    contracts::IAnalyticsManager& _analytics;
    data::Preferences& _preferences;
    ExternalLinks& _links;
    bool _interactable = false;
    framework::View _view;
    platform::Scope _scope;
};

}
