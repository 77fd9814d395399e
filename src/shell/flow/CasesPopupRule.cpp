/*
 * Decides whether the cases popup is due. The mode must be enabled, available in the language and
 * the start section Main; after that the coin setting picks the rule.
 */
#include "shell/flow/CasesPopupRule.h"

#include "data/saves/ICasesSaveData.h"
#include "data/saves/ICommonSaveData.h"
#include "economy/shop/ShopParams.h"
#include "modes/cases/CasesParams.h"
#include "platform/Clock.h"

namespace shell {

bool CasesPopupRule::CanShowCasesStartPopup() const
{
    if (!_cases.Enabled() || !_cases.IsAvailableByLanguage() ||
        _common.StartSectionType() != contracts::StartSectionType::Main)
        return false;
    // With coins, a first showing needs no completed levels, unlike below.
    if (_shop.CasesCoinsEnabled())
        return !_record.IsShowedStartPopup() || IsReminderDue();
    return !_record.IsShowedStartPopup() &&
           (_common.IsEnabledByCompletedLevels(1) || _common.IsEnabledByCompletedLevelsStories(1));
}

bool CasesPopupRule::IsReminderDue() const
{
    const auto now = _clock.Now();
    // The comparison is strict: with a setting of 3, a difference of 3 days is too few and 4 is
    // enough.
    return now.Date() != _record.LastShowedStartPopupDate().Date() &&
           now.Date() > _record.LastShowedStartPopupNewLevelsDate().Date() &&
           (now - _record.LastVisitCases()).Days() > _shop.CasesData().show_popup_days_absence &&
           _cases.IsExistsAvailableLevel(_shop, _common.GetShopSaveData());
}

}
