/*
 * Declares the view model of the privacy settings window. Its state is three flags, for the
 * window, the confirmation step and the link notice, plus working copies of the two switches. The
 * view reads them as properties and changes the switches through the invokable methods.
 */
#pragma once

#include "framework/stage/ViewModel.h"
#include "platform/Connection.h"

#include <QVariantList>

namespace platform {
class BackKey;
class ILinkOpener;
}

namespace services {

class GdprController;
class GdprModel;
struct GdprLinksSettings;

/// The window in which the two sharing switches can be changed. Switching one off needs a confirmation.
class PrivacySettingsWindowController : public framework::ViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Shown by the consent root")
    Q_PROPERTY(bool open MEMBER _open NOTIFY changed)
    Q_PROPERTY(bool confirming MEMBER _confirming NOTIFY changed)
    Q_PROPERTY(bool linkFailed MEMBER _linkFailed NOTIFY changed)
    Q_PROPERTY(bool shareAdvertisementData MEMBER _shareAdvertisementData NOTIFY changed)
    Q_PROPERTY(bool shareAnalyticsData MEMBER _shareAnalyticsData NOTIFY changed)
    Q_PROPERTY(QVariantList adsPartners MEMBER _adsPartners CONSTANT)
    Q_PROPERTY(QVariantList analyticsPartners MEMBER _analyticsPartners CONSTANT)

public:
    // The partner lists are copied out of links, to which no reference is kept. The model,
    // controller and opener are held by reference and must outlive the window.
    PrivacySettingsWindowController(const GdprModel& model, GdprController& controller, const GdprLinksSettings& links,
                                    platform::ILinkOpener& opener, platform::BackKey& backKey);

    /// Always starts from the stored choices.
    void Show();

    // Changes the working copy only; the stored choice stays until the changes are confirmed.
    Q_INVOKABLE void ToggleAdvertisementData() { Set(_shareAdvertisementData, !_shareAdvertisementData); }
    Q_INVOKABLE void ToggleAnalyticsData() { Set(_shareAnalyticsData, !_shareAnalyticsData); }
    Q_INVOKABLE void OnSaveMyChoicesButtonClick();
    // Also called by the save button's handler when both switches are on.
    Q_INVOKABLE void OnConfirmChangesButtonClick();
    // Leaves the switches as the player set them.
    Q_INVOKABLE void BackToChoices() { Set(_confirming, false); }
    Q_INVOKABLE void CloseWindow();
    /// A partner's page that cannot be opened says so, rather than leave the press unanswered.
    Q_INVOKABLE void OpenLink(const QString& url);
    Q_INVOKABLE void CloseLinkNotice() { Set(_linkFailed, false); }

private:
    const GdprModel& _model;
    GdprController& _controller;
    platform::ILinkOpener& _opener;
    QVariantList _adsPartners;
    QVariantList _analyticsPartners;
    bool _open = false;
    bool _confirming = false;
    bool _linkFailed = false;
    // These two mean nothing until Show has loaded the stored choices.
    bool _shareAdvertisementData = false;
    bool _shareAnalyticsData = false;
    // The handler captures this and reads the flags above; as the last member, the connection is
    // destroyed before them.
    platform::Connection _backKey;
};

}
