/*
 * Declares the language page and the entry it lists for each language. The mode, the difficulty
 * and the allowed languages are read in the constructor and not kept, so a later change to them
 * needs a new page.
 */
#pragma once

#include "framework/stage/ListModel.h"
#include "shell/settings/SettingsMenu.h"

namespace platform {
class Localization;
}

namespace data {
class ICommonSaveData;
class ILevelMapWrapper;
}

namespace modes {
class CasesParams;
class DetectiveStoriesParams;
}

namespace shell {

struct LanguageButton {
    Q_GADGET
    Q_PROPERTY(QString name MEMBER Name)
    Q_PROPERTY(QString nativeName MEMBER NativeName)
    Q_PROPERTY(bool usable MEMBER Usable)

public:
    bool operator==(const LanguageButton&) const = default;

    QString Name;
    QString NativeName;
    // Turns false when a list of allowed languages applies and Name is not in it.
    bool Usable = true;
};

/// Offers the languages in which what is being played exists.
class LanguagePage : public framework::ViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the settings screen")
    Q_PROPERTY(QAbstractItemModel* languages READ Languages CONSTANT)

public:
    LanguagePage(SettingsMenu& menu, platform::Localization& localization, const data::ILevelMapWrapper& map,
                 const data::ICommonSaveData& common, const modes::CasesParams& cases,
                 const modes::DetectiveStoriesParams& stories);

    QAbstractItemModel* Languages() { return &_languages; }

    /// Asks first when the language offers fewer levels.
    Q_INVOKABLE void TryChangeLanguage(const QString& language);
    Q_INVOKABLE void ConfirmChangeLocalization();

private:
    // Adds up the levels of all the main difficulties, not just the selected one.
    int LevelsIn(const std::string& language) const;

    SettingsMenu& _menu;
    platform::Localization& _localization;
    const data::ILevelMapWrapper& _map;
    framework::ListModel<LanguageButton> _languages;
    // Written by TryChangeLanguage and read by ConfirmChangeLocalization, which would otherwise
    // set an empty or earlier choice.
    std::string _waitingLanguage;
};

}
