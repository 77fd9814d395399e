/*
 * Copies the payload at the start and at each update, so message, label and action change
 * together.
 */
#include "framework/popups/ConfirmPopupPanel.h"

namespace framework {

void ConfirmPopupPanel::Initialize(const UIPanelData& data)
{
    // The base must store the data first, since TakePayload reads it from there.
    UIPanel::Initialize(data);
    TakePayload();
}

void ConfirmPopupPanel::UpdatePanel(const UIPanelData& data)
{
    UIPanel::UpdatePanel(data);
    TakePayload();
}

void ConfirmPopupPanel::OnClick()
{
    _content.Button.Press();
    InvokeHidePanel();
}

void ConfirmPopupPanel::TakePayload()
{
    _content = DataOrDefault<ConfirmPopupPanelData>();
    Q_EMIT changed();
}

}
