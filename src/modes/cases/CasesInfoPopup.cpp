/*
 * Runs the popup in one of two forms, chosen from the save as it opens. _isCoinsPopup then decides
 * which analytics events are sent and what HidePanel stores. Close and GotoSceneCases report the
 * choice first and hide the panel afterwards.
 */
#include "modes/cases/CasesInfoPopup.h"

#include "contracts/IAnalyticsManager.h"
#include "contracts/IMainMediator.h"
#include "data/saves/ICasesSaveData.h"
#include "modes/widgets/BackKeyTaker.h"
#include "platform/Clock.h"

namespace modes {

void CasesInfoPopup::ShowPanel(bool showInstant)
{
    UIPanel::ShowPanel(showInstant);
    // HidePanel sets this saved flag, so the first showing reads false and later ones read true.
    Set(_isCoinsPopup, _cases.IsShowedStartPopup());
    _cases.IncreaseShowCountStartPopup();
    _analytics.cases_start_popup_show();
    WhileShown().Own(TakeBackKey(_backKey, *this, framework::Layer::Prompt, [this] { Close(); }));
}

void CasesInfoPopup::HidePanel(bool hideInstant)
{
    // Only the offer form stamps the time of its last showing.
    if (_isCoinsPopup)
        _cases.StoreLastShowedStartPopupNewLevels(_clock.Now());
    _cases.StoreShowedStartPopup(true);
    UIPanel::HidePanel(hideInstant);
}

void CasesInfoPopup::Close()
{
    if (_isCoinsPopup)
        _analytics.cases_offer_popup("decline");
    else
        _analytics.cases_start_popup_close();
    InvokeHidePanel(DataOrDefault<contracts::CasesInfoData>().on_closed);
}

void CasesInfoPopup::GotoSceneCases()
{
    _analytics.cases_screen_open();
    if (_isCoinsPopup)
        _analytics.cases_offer_popup("accept");
    else
        _analytics.cases_start_popup_transition();
    InvokeHidePanel();
    _mediator->CloseMainMenu();
    _mediator->ShowCases();
}

}
