/*
 * Exposes the play area to QML as four properties that share one change signal, so a single emit
 * refreshes every binding. The values are not live: UpdateState has to be called, which picks the
 * refresh by mode, and until the first call the defaults show Play alone. Everything it works with
 * is held by reference and must outlive it.
 */
#pragma once

#include "framework/stage/ViewModel.h"
#include "platform/ClassWide.h"

namespace platform {
class Localization;
}

namespace data {
class CommonGameConfig;
class ICommonSaveData;
}

namespace shell {

class CasualLevels;
class DifficultySelectionMenu;
class SelectorLock;

/// Play, or Continue with a dimmed way to a new game. In sequence mode there is only Play, which does either.
class MainMenuPlayButtonSection : public framework::ViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the main menu")
    Q_PROPERTY(bool playShown MEMBER _playShown NOTIFY changed)
    Q_PROPERTY(bool continueShown MEMBER _continueShown NOTIFY changed)
    Q_PROPERTY(bool continueIsNew MEMBER _continueIsNew NOTIFY changed)
    Q_PROPERTY(QString continueLabel MEMBER _continueLabel NOTIFY changed)

public:
    // One value for all instances, read anew by UpdateState and Play, so a change alters the press
    // at once but the buttons only at the next refresh.
    static inline platform::ClassWide<bool> sequence_enabled;

    MainMenuPlayButtonSection(DifficultySelectionMenu& difficulties, CasualLevels& levels, const SelectorLock& lock,
                              const data::ICommonSaveData& common, const data::CommonGameConfig& config,
                              const platform::Localization& localization);

    void UpdateState() { sequence_enabled ? ShowButtonsForSequence() : ShowButtons(); }

    Q_INVOKABLE void Play();
    Q_INVOKABLE void Continue();
    Q_INVOKABLE void ShowDifficultySelectionMenu();

private:
    void ShowButtons();
    void ShowButtonsForSequence();
    QString ContinueLabel() const;

    DifficultySelectionMenu& _difficulties;
    CasualLevels& _levels;
    const SelectorLock& _lock;
    const data::ICommonSaveData& _common;
    const data::CommonGameConfig& _config;
    const platform::Localization& _localization;
    bool _playShown = true;
    bool _continueShown = false;
    bool _continueIsNew = false;
    QString _continueLabel;
};

}
