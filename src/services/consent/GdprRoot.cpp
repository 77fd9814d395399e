/*
 * Creates the consent screens and their controllers, and ties their lifetimes together. The dialog
 * exists from ShowDialog until the acceptance event, while the settings window is built once and
 * reused. GdprWaiter uses CheckGdpr to hold the start until the player accepts.
 */
#include "services/consent/GdprRoot.h"

#include "platform/BackKey.h"
#include "services/consent/ConsentSettings.h"
#include "services/consent/GdprController.h"
#include "services/consent/GdprInterfaceController.h"
#include "services/consent/PrivacySettingsWindowController.h"

namespace services {

using namespace platform;
using framework::Layer;

GdprRoot::GdprRoot(Container& container, framework::Stage& stage, GdprController& controller)
    : _container(container), _stage(stage), _controller(controller)
{}

// Defined here because the unique_ptr members need the complete controller types, which the header
// only declares.
GdprRoot::~GdprRoot() = default;

Task<bool> GdprRoot::CheckGdpr()
{
    const bool needed = co_await _controller.GetGdprState();
    if (needed)
        ShowDialog();
    co_return needed;
}

bool GdprRoot::SettingsAvailable() const
{
    return _controller.SettingsAvailable();
}

void GdprRoot::ShowPrivacySettings()
{
    // Later calls skip this and only refresh the choices through Show.
    if (!_settingsView) {
        _settings = _container.Create<PrivacySettingsWindowController>();
        _settingsView = _stage.Show("Services/PrivacySettingsWindowView", Layer::Consent,
                                    {{"settings", QVariant::fromValue(_settings.get())}});
    }
    _settings->Show();
    framework::Stage::Raise(*_settingsView.Item());
}

void GdprRoot::ShowDialog()
{
    const auto age = _container.Resolve<GdprModel>().MinAge;
    _dialog =
        _container.Create<GdprInterfaceController>(_container.Resolve<OfflineCountryLimitations>().GetWordFromAge(age));
    _dialogView =
        _stage.Show("Services/GdprInterfaceView", Layer::Consent, {{"dialog", QVariant::fromValue(_dialog.get())}});
    // Confirm still uses its members after AcceptPrivacyPolicy returns, so the closing is posted
    // rather than destroying the dialog inside that call.
    _whileDialogShown.Listen(_controller.PrivacyPolicyAccepted,
                             [this] { _whileDialogShown.Post([this] { CloseDialog(); }); });
    // Back closes at most the notice; the handler answers true either way and never closes the
    // dialog.
    _whileDialogShown.Own(_container.Resolve<BackKey>().Take(static_cast<int>(Layer::Consent), [this] {
        _dialog->CloseNotice();
        return true;
    }));
    Guarded([this] { _dialog->Initialize(); });
}

void GdprRoot::CloseDialog()
{
    // The view goes first because it holds a raw pointer to the dialog controller.
    _dialogView = {};
    _dialog.reset();
    _whileDialogShown.Clear();
}

Routine GdprWaiter::AwaitConsent()
{
    const bool opened = co_await _root.CheckGdpr();
    // Without a dialog there is no acceptance to wait for, so the start goes on at once.
    if (opened)
        co_await Next(_controller.PrivacyPolicyAccepted);
}

}
