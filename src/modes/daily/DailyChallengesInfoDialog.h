/*
 * Ties the dialog to the panel's life cycle: Initialize picks the pages, ShowPanel takes the back
 * key and DeInitialize stores the mark that it was shown. Each override also calls its PagedDialog
 * counterpart, first in Initialize and ShowPanel but last in DeInitialize.
 */
#pragma once

#include "modes/widgets/PagedDialog.h"

namespace platform {
class BackKey;
}

namespace framework {
class ScreenNavigationService;
}

namespace data {
class ICommonSaveData;
}

namespace modes {

/// Introduces the daily challenges in the main menu, and explains them again over the calendar.
class DailyChallengesInfoDialog : public modes::PagedDialog {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Shown by the panel manager")

public:
    DailyChallengesInfoDialog(data::ICommonSaveData& common, framework::ScreenNavigationService& navigation,
                              platform::BackKey& backKey)
        : _common(common), _navigation(navigation), _backKey(backKey)
    {}

    void Initialize(const framework::UIPanelData& data) override;
    void ShowPanel(bool showInstant) override;
    void DeInitialize() override;

    Q_INVOKABLE void GoToDailyChallenges();
    Q_INVOKABLE void Close() { InvokeHidePanel(); }

private:
    // Not const, because DeInitialize writes the shown mark.
    data::ICommonSaveData& _common;
    framework::ScreenNavigationService& _navigation;
    platform::BackKey& _backKey;
};

}
