#pragma once

#include "framework/stage/ViewModel.h"
#include "platform/Event.h"

namespace shell {

/// Which page of the settings is up, the way back from it, and the dialog over it.
class SettingsMenu : public framework::ViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the settings screen")
    Q_PROPERTY(Page page READ CurrentPage NOTIFY changed)
    Q_PROPERTY(Dialog dialog MEMBER _dialog NOTIFY changed)

public:
    enum Page { Main, Language, Tutorials, About, Privacy, AdsPreferences, Cheats, LevelSelection };
    Q_ENUM(Page)
    enum Dialog { None, ChangeGameplay, ChangeLocalization, DeleteMyData, DataDeleted, TermsOfUse, PrivacyPolicy };
    Q_ENUM(Dialog)

    Page CurrentPage() const { return _pages.back(); }

    Q_INVOKABLE void Show(shell::SettingsMenu::Page page);
    void ShowDialog(Dialog dialog) { Set(_dialog, dialog); }
    Q_INVOKABLE void HideDialog() { Set(_dialog, None); }

    Q_INVOKABLE void PressBackButton();
    /// Closes a dialog if one is open, else acts as the back button. Once the data is deleted it does nothing.
    void PressBackKey();

    /// Carries whether the step back has left the last page.
    platform::Event<bool> WentBack;

private:
    std::vector<Page> _pages{Main};
    Dialog _dialog = None;
};

}
