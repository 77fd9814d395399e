/*
 * Shows a message and restarts its closing timer with every payload.
 */
#include "framework/popups/NotificationPopupPanel.h"

namespace framework {

void NotificationPopupPanel::Initialize(const UIPanelData& data)
{
    UIPanel::Initialize(data);
    Present();
}

void NotificationPopupPanel::UpdatePanel(const UIPanelData& data)
{
    UIPanel::UpdatePanel(data);
    Present();
}

void NotificationPopupPanel::Present()
{
    Set(_message, DataOrDefault<NotificationPopupPanelData>().Message);
    // Stops the timer of the previous message, which would otherwise close this one early.
    WhileLoaded().Clear();
    // A life time of zero or less asks for the hide at once.
    if (_lifeTime > 0)
        WhileLoaded().After(_lifeTime, [this] { InvokeHidePanel(); });
    else
        InvokeHidePanel();
}

}
