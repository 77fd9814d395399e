/*
 * Fills the question from its payload, and lets either answer run its action before asking for the
 * hide.
 */
#include "framework/popups/DialoguePopupPanel.h"

namespace framework {

void DialoguePopupPanel::Initialize(const UIPanelData& data)
{
    UIPanel::Initialize(data);
    _content = DataOrDefault<DialoguePopupPanelData>();
    // Read only here, because the view sees the labels as constant properties and would miss a
    // later change.
    _confirmTerm = _content.ConfirmButton.LabelTerm();
    _declineTerm = _content.DeclineButton.LabelTerm();
}

void DialoguePopupPanel::UpdatePanel(const UIPanelData& data)
{
    UIPanel::UpdatePanel(data);
    _content = DataOrDefault<DialoguePopupPanelData>();
    Q_EMIT changed();
}

void DialoguePopupPanel::Answer(const UiMessageBoardButton& button)
{
    button.Press();
    InvokeHidePanel();
}

}
