/*
 * Shows the terms prompt, opens the links in its text, and fades it out on acceptance. The view
 * takes no input for the first half second, nor again once acceptance has begun.
 */
#include "shell/prompts/ToSDialog.h"

#include "data/config/Preferences.h"
#include "framework/utils/CanvasGroupTween.h"

namespace shell {

namespace {

constexpr double FadeSeconds = 0.5;

}

void ToSDialog::Show()
{
    _analytics.gdpr_show();
    _scope.Clear();
    Set(_interactable, false);
    _view = _stage.Show("Shell/ToSDialogView", framework::Layer::Prompt, {{"dialog", QVariant::fromValue(this)}});
    _scope.After(FadeSeconds, [this] { Set(_interactable, true); });
}

void ToSDialog::AcceptTermsOfService()
{
    _analytics.gdpr_settings_saved_on();
    Set(_interactable, false);
    _scope.Run(FadeOutAndAccept());
}

void ToSDialog::OpenLink(const QString& link)
{
    const int index = link == "terms" ? 0 : link == "policy" ? 1 : -1;
    platform::Log::Info("Opener {}", index);
    if (index >= 0)
        _links.OpenOrTell(index == 0 ? _links.TermsOfUse() : _links.PrivacyPolicy());
}

platform::Routine ToSDialog::FadeOutAndAccept()
{
    auto fade = framework::DoAlpha(_view.Item(), 0, FadeSeconds);
    co_await fade;
    _view = {};
    // The acceptance goes to the preferences before the event is raised, so a listener that reads
    // them already finds it there.
    _preferences.AcceptTermsOfService();
    TermsOfServiceAccepted.Raise();
}

}
