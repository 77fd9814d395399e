#pragma once

#include "framework/stage/ViewModel.h"
#include "platform/Container.h"

namespace contracts {
class IAnalyticsManager;
}

namespace platform {
class ILinkOpener;
}

namespace services {

class GdprController;
struct GdprLinksSettings;

/// The consent dialog. The only way on is to accept, which shares both kinds of data.
class GdprInterfaceController : public framework::ViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Shown by the consent root")
    Q_PROPERTY(QString minAge MEMBER _minAge CONSTANT)
    Q_PROPERTY(bool accepted READ Accepted NOTIFY changed)
    Q_PROPERTY(QString notice READ Notice NOTIFY changed)

public:
    GdprInterfaceController(const std::string& minAge, GdprController& controller, const GdprLinksSettings& links,
                            platform::ILinkOpener& opener, platform::Lazy<contracts::IAnalyticsManager> catalogue);

    /// Reports that the dialog is on screen.
    void Initialize();

    bool Accepted() const { return _accepted; }
    /// The term of the packaged text that is open in place of a link with no address; empty when none is.
    QString Notice() const { return _notice; }

    Q_INVOKABLE void ToggleAcceptance() { Set(_accepted, !_accepted); }
    Q_INVOKABLE void Confirm();
    Q_INVOKABLE void OpenTermsOfUse();
    Q_INVOKABLE void OpenPrivacyPolicy();
    Q_INVOKABLE void CloseNotice() { Set(_notice, {}); }

private:
    void Open(const std::string& link, const QString& notice);

    QString _minAge;
    GdprController& _controller;
    const GdprLinksSettings& _links;
    platform::ILinkOpener& _opener;
    platform::Lazy<contracts::IAnalyticsManager> _catalogue;
    bool _accepted = false;
    bool _confirmed = false;
    QString _notice;
};

}
