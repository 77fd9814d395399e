/*
 * Opens the paged introduction to the daily challenges with the page value from its data and, on
 * teardown, records that it has been shown.
 */
#include "modes/daily/DailyChallengesInfoDialog.h"

#include "contracts/Payloads.h"
#include "data/saves/ICommonSaveData.h"
#include "framework/stage/ScreenNavigationService.h"
#include "modes/widgets/BackKeyTaker.h"

namespace modes {

void DailyChallengesInfoDialog::Initialize(const framework::UIPanelData& data)
{
    PagedDialog::Initialize(data);
    InitPages(DataOrDefault<contracts::ChallengesInfoData>().page);
}

void DailyChallengesInfoDialog::ShowPanel(bool showInstant)
{
    PagedDialog::ShowPanel(showInstant);
    WhileShown().Own(TakeBackKey(_backKey, *this, framework::Layer::Prompt, [this] { Close(); }));
}

void DailyChallengesInfoDialog::DeInitialize()
{
    // The mark is stored however the dialog was left, not just when the player went on to the
    // challenges; the check avoids storing it again.
    if (!_common.IsShowedStartPopupDailyChallenges())
        _common.StoreShowedStartPopupDailyChallenges();
    PagedDialog::DeInitialize();
}

void DailyChallengesInfoDialog::GoToDailyChallenges()
{
    Close();
    // The short form stands over the calendar already.
    if (IsStartPopup())
        _navigation.GoToDailyChallenges();
}

}
