/*
 * Declares the first settings page. Its switches are read afresh from the preferences whenever
 * changed is emitted, while the two flags for development tools are settled in the constructor and
 * stay as they are.
 */
#pragma once

#include "shell/settings/SettingsMenu.h"

namespace platform {
class Device;
}

namespace data {
class IProgressSaveData;
class Preferences;
}

namespace puzzle {
class ILevelValidatorParams;
}

namespace shell {

/// The switches on the first page of the settings.
class MainPage : public framework::ViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the settings screen")
    Q_PROPERTY(bool soundOn READ SoundOn NOTIFY changed)
    Q_PROPERTY(bool limitMistakes READ LimitMistakes NOTIFY changed)
    Q_PROPERTY(QString disclaimerTerm READ DisclaimerTerm NOTIFY changed)
    Q_PROPERTY(bool levelValidatorOn READ LevelValidatorOn NOTIFY changed)
    Q_PROPERTY(bool levelValidatorShown MEMBER _levelValidatorShown CONSTANT)
    Q_PROPERTY(bool cheatsShown MEMBER _cheatsShown CONSTANT)
    Q_PROPERTY(QString gameVersionInfo READ GameVersionInfo CONSTANT)

public:
    MainPage(SettingsMenu& menu, data::Preferences& preferences, const data::IProgressSaveData& progress,
             const puzzle::ILevelValidatorParams& validator, const platform::Device& device);

    bool SoundOn() const;
    bool LimitMistakes() const;
    QString DisclaimerTerm() const;
    bool LevelValidatorOn() const;
    static QString GameVersionInfo();

    Q_INVOKABLE void ToggleSound();
    /// Asks first when the change of rules would cost a board that has been begun.
    Q_INVOKABLE void ClickGameplayToggle();
    // Changes the rules without asking. ClickGameplayToggle comes here when there is no progress;
    // otherwise it leaves the call to whoever answers the dialog.
    Q_INVOKABLE void ToggleGameplay();
    Q_INVOKABLE void ToggleLevelValidator();

private:
    SettingsMenu& _menu;
    data::Preferences& _preferences;
    const data::IProgressSaveData& _progress;
    // Has to stay above _levelValidatorShown: members are initialized in the order of declaration,
    // and the validator's flag is worked out from this one.
    bool _cheatsShown;
    bool _levelValidatorShown;
};

}
