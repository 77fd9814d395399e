/*
 * Reports the prompt's opening, closing and store click to analytics. The request read in
 * Initialize decides whether the back key may close the prompt, and holds the callback that Hide
 * passes on.
 */
#include "shell/prompts/UpdatePopup.h"

#include "data/saves/ICommonSaveData.h"
#include "shell/prompts/ExternalLinks.h"

namespace shell {

void UpdatePopup::Initialize(const framework::UIPanelData& data)
{
    Prompt::Initialize(data);
    _request = DataOrDefault<contracts::UpdatePopupData>();
}

void UpdatePopup::ShowPanel(bool showInstant)
{
    Prompt::ShowPanel(showInstant);
    _common.StoreShowedUpdatePopup();
    _analytics.update_popup_open();
}

void UpdatePopup::Hide()
{
    _analytics.update_popup_close();
    InvokeHidePanel(_request.on_closed);
}

void UpdatePopup::GotoStore()
{
    _analytics.update_popup_click();
    _links.OpenOrTell(_links.StorePage());
}

void UpdatePopup::OnBackKey()
{
    if (IsClosable())
        Hide();
}

}
