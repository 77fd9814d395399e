#pragma once

#include "framework/commands/AbstractWaiter.h"
#include "framework/stage/Stage.h"
#include "platform/Container.h"

namespace services {

class GdprController;
class GdprInterfaceController;
class PrivacySettingsWindowController;

/// Puts the consent dialog and the privacy settings on the stage, above every other screen.
class GdprRoot {
public:
    GdprRoot(platform::Container& container, framework::Stage& stage, GdprController& controller);
    ~GdprRoot();

    /// Opens the consent dialog if one is needed, and answers whether it did.
    platform::Task<bool> CheckGdpr();
    /// Whether the settings screens offer the privacy settings.
    bool SettingsAvailable() const;
    void ShowPrivacySettings();

private:
    void ShowDialog();
    void CloseDialog();

    platform::Container& _container;
    framework::Stage& _stage;
    GdprController& _controller;
    std::unique_ptr<GdprInterfaceController> _dialog;
    framework::View _dialogView;
    std::unique_ptr<PrivacySettingsWindowController> _settings;
    framework::View _settingsView;
    platform::Scope _whileDialogShown;
};

/// Holds the start while the consent dialog is open.
class GdprWaiter final : public framework::AbstractWaiter {
public:
    GdprWaiter(GdprRoot& root, GdprController& controller) : _root(root), _controller(controller) {}

    int Order() const override { return -80; }

private:
    void Execute() override { CompleteAfter(AwaitConsent()); }
    platform::Routine AwaitConsent();

    GdprRoot& _root;
    GdprController& _controller;
};

}
