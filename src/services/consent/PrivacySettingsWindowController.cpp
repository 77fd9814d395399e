/*
 * Lets the player edit copies of the two stored sharing choices. Show loads the copies, the
 * toggles change them, and only OnConfirmChangesButtonClick hands them to the controller; closing
 * in any other way drops them.
 */
#include "services/consent/PrivacySettingsWindowController.h"

#include "framework/stage/Layer.h"
#include "platform/BackKey.h"
#include "platform/clients/LinkOpener.h"
#include "services/consent/ConsentSettings.h"
#include "services/consent/GdprController.h"

namespace services {

namespace {

QVariantList ForView(const std::vector<LinkContainer>& partners)
{
    QVariantList list;
    for (const auto& [name, url] : partners)
        list.push_back(QVariantMap{{"name", QString::fromStdString(name)}, {"url", QString::fromStdString(url)}});
    return list;
}

}

PrivacySettingsWindowController::PrivacySettingsWindowController(const GdprModel& model, GdprController& controller,
                                                                 const GdprLinksSettings& links,
                                                                 platform::ILinkOpener& opener,
                                                                 platform::BackKey& backKey)
    : _model(model),
      _controller(controller),
      _opener(opener),
      _adsPartners(ForView(links.AdvertisementPartnersURLs)),
      _analyticsPartners(ForView(links.AnalyticsAndSupportPartnersURLs))
{
    _backKey = backKey.Take(static_cast<int>(framework::Layer::Consent), [this] {
        // GdprRoot keeps this object after the window closes, so the handler stays registered and
        // must decline the key while closed.
        if (!_open)
            return false;
        // Each press undoes one step. With a link notice over the confirmation, the first closes
        // the notice, the second returns to the choices and the third closes the window.
        if (_linkFailed)
            CloseLinkNotice();
        else
            _confirming ? BackToChoices() : CloseWindow();
        return true;
    });
}

void PrivacySettingsWindowController::Show()
{
    // Written directly, so that the one signal below announces all three values together.
    _shareAdvertisementData = _model.ShareAdvertisementData();
    _shareAnalyticsData = _model.ShareAnalyticsAndSupportData();
    _open = true;
    Q_EMIT changed();
}

void PrivacySettingsWindowController::OnSaveMyChoicesButtonClick()
{
    // Any switch that is off asks for confirmation, even if it was already off in the store.
    if (_shareAdvertisementData && _shareAnalyticsData)
        OnConfirmChangesButtonClick();
    else
        Set(_confirming, true);
}

void PrivacySettingsWindowController::OnConfirmChangesButtonClick()
{
    _controller.ApplyChanges(_shareAdvertisementData, _shareAnalyticsData);
    CloseWindow();
}

void PrivacySettingsWindowController::CloseWindow()
{
    // Show does not reset these two flags, so they are cleared here for the next opening.
    BackToChoices();
    CloseLinkNotice();
    Set(_open, false);
}

void PrivacySettingsWindowController::OpenLink(const QString& url)
{
    if (url.isEmpty() || !_opener.Open(url.toStdString()))
        Set(_linkFailed, true);
}

}
