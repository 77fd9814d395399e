/*
 * Declares the difficulty sheet and the button record that its list model holds. QML reads the
 * flags and the list as properties and calls back through the invokable methods, while the owner
 * calls UpdateState to fill the list and Show to open the sheet. Opening does not rebuild the
 * buttons, so the list is as fresh as the last UpdateState.
 */
#pragma once

#include "contracts/Enums.h"
#include "framework/stage/ListModel.h"
#include "framework/stage/ViewModel.h"
#include "platform/Container.h"
#include "platform/Scope.h"

namespace framework {
class AudioManager;
}

namespace platform {
class BackKey;
class Localization;
}

namespace data {
class CommonGameConfig;
class ICommonSaveData;
}

namespace shell {

class CasualLevels;
class SelectorLock;
struct ProcessState;

// One row of the list, exposed as a value: QML reads its properties, and the menu replaces rows
// instead of notifying about single fields.
struct DifficultySelectionButton {
    Q_GADGET
    Q_PROPERTY(QString difficulty MEMBER Difficulty)
    Q_PROPERTY(QString name MEMBER Name)
    Q_PROPERTY(QString detail MEMBER Detail)
    Q_PROPERTY(bool locked MEMBER Locked)
    Q_PROPERTY(bool isNew MEMBER IsNew)

public:
    // Compares all five fields, so two rows are equal only if nothing visible differs.
    bool operator==(const DifficultySelectionButton&) const = default;

    // The enum's name as text, meant to be passed back to SelectDifficulty; Name is the localized
    // one for display.
    QString Difficulty;
    QString Name;
    QString Detail;  ///< The next level's number, or what opens the lock.
    bool Locked = false;
    bool IsNew = false;
};

/// The sheet that Play opens.
class DifficultySelectionMenu : public framework::ViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the main menu")
    Q_PROPERTY(QAbstractItemModel* buttons READ Buttons CONSTANT)
    Q_PROPERTY(int popInTime READ PopInMilliseconds CONSTANT)
    Q_PROPERTY(bool shown MEMBER _shown NOTIFY changed)
    Q_PROPERTY(bool interactable MEMBER _interactable NOTIFY changed)
    Q_PROPERTY(bool warnsOfProgress MEMBER _warnsOfProgress NOTIFY changed)
    Q_PROPERTY(bool confirmingInsane MEMBER _confirmingInsane NOTIFY changed)

public:
    DifficultySelectionMenu(CasualLevels& levels, SelectorLock& lock, data::ICommonSaveData& common,
                            const data::CommonGameConfig& config, const platform::Localization& localization,
                            framework::AudioManager& audio, platform::BackKey& backKey, ProcessState& process);

    // CONSTANT holds for the pointer only; the rows behind it change with each UpdateState. The
    // model belongs to this object.
    QAbstractItemModel* Buttons() { return &_buttons; }
    static int PopInMilliseconds() { return 300; }

    void UpdateState();
    void Show();
    Q_INVOKABLE void Hide();
    /// Takes a difficulty's name in any letter case. Throws for another text.
    Q_INVOKABLE void SelectDifficulty(const QString& difficultyName);
    // Closes the question in either case; only yes starts a level.
    Q_INVOKABLE void AnswerInsane(bool yes);

private:
    DifficultySelectionButton Describe(contracts::Difficulty difficulty) const;
    QString LevelText(contracts::Difficulty difficulty) const;

    CasualLevels& _levels;
    SelectorLock& _lock;
    data::ICommonSaveData& _common;
    const data::CommonGameConfig& _config;
    const platform::Localization& _localization;
    framework::AudioManager& _audio;
    platform::BackKey& _backKey;
    ProcessState& _process;
    framework::ListModel<DifficultySelectionButton> _buttons;
    bool _shown = false;
    // Stays false until the pop-in time has passed after Show, and drops again in Hide.
    bool _interactable = false;
    bool _warnsOfProgress = false;
    bool _confirmingInsane = false;
    // Owns what may act only while the sheet is open: the pop-in timer and the hold on the back
    // key.
    platform::Scope _whileShown;
};

}
