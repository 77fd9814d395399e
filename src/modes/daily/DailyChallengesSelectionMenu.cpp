/*
 * Fills the tile with today's date and a play or continue label, provided the challenges are
 * enabled.
 */
#include "modes/daily/DailyChallengesSelectionMenu.h"

#include "modes/widgets/PagedDialog.h"

namespace modes {

void DailyChallengesSelectionMenu::Init()
{
    Set(_showed, _params.IsChallengesEnabled);
    if (!_showed)
        return;
    const auto today = _clock.Now();
    Set(_monthTerm, QString::fromStdString(_calendar.GetLocalizeTermForMonth(today.Month())));
    Set(_day, today.Day());
    const bool isStarted = _progress.HasProgressData(contracts::GameMode::DailyChallenge);
    Set(_buttonTerm, isStarted ? "main_menu/continue" : "main_menu/play");
    // Init does not set this mark itself, so each call asks for the dialog until the mark is
    // stored elsewhere.
    if (!_common.IsShowedStartPopupDailyChallenges())
        _mediator.ShowDailyChallengesInfoDialog({PagedDialog::AllPages});
}

}
