/*
 * Shows the number of mistakes and trades a video for their removal.
 */
#include "puzzle/hud/LooseDialog.h"

#include "puzzle/hud/HudServices.h"
#include "puzzle/session/GameState.h"

namespace puzzle {

using namespace contracts;

void LooseDialog::ShowPanel(bool showInstant)
{
    UIPanel::ShowPanel(showInstant);
    const auto* loss = DataAs<LooseData>();
    // Without loss data, or with limited mistakes, the dialog's contents are not revealed.
    if (!loss || _services.Preferences.LimitMistakes())
        return;
    Set(_mistakes, loss->MistakesCount);
    Show(0);
}

void LooseDialog::EraseMistakes()
{
    ReportAction("continue");
    _services.Analytics.booster_click(BoosterType::ReviveLevel, IAnalyticsManager::BoosterActionUse,
                                      _services.LevelId());
    // The reports above are sent on the tap; the hint is used only once the video has paid.
    RequestRevive([this] {
        _services.Hints.UseHint(BoosterType::ReviveLevel);
        _services.Game.OnClearMistakesHintApplied(true);
    });
}

}
