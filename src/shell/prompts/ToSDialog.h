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

public:
    ToSDialog(framework::Stage& stage, contracts::IAnalyticsManager& analytics, data::Preferences& preferences,
              ExternalLinks& links)
        : _stage(stage), _analytics(analytics), _preferences(preferences), _links(links)
    {}

    void Show();
    Q_INVOKABLE void AcceptTermsOfService();
    /// Takes the link under a click: "terms", "policy", or empty between links. The text links to names rather than
    /// addresses, so that a link without an address can still be pressed, and tell that it cannot be opened.
    Q_INVOKABLE void OpenLink(const QString& link);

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
