/*
 * Declares a popup that offers two answers, both of which go through Answer and so close it in the
 * same way. The message is read from the current payload, while the labels are kept apart from it.
 */
#pragma once

#include "framework/panels/UIPanel.h"
#include "framework/popups/UiMessageBoardButton.h"

namespace framework {

struct DialoguePopupPanelData {
    QString Message;
    // A button left out has an empty label term and no action, but still closes the popup.
    UiMessageBoardButton ConfirmButton = {};
    UiMessageBoardButton DeclineButton = {};
};

/// A question with two buttons. An update changes the message and the actions, but not the labels.
class DialoguePopupPanel : public framework::UIPanel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Shown by the panel manager")
    Q_PROPERTY(QString message READ Message NOTIFY changed)
    Q_PROPERTY(QString confirmTerm MEMBER _confirmTerm CONSTANT)
    Q_PROPERTY(QString declineTerm MEMBER _declineTerm CONSTANT)

public:
    void Initialize(const UIPanelData& data) override;
    void UpdatePanel(const UIPanelData& data) override;

    QString Message() const { return _content.Message; }

    Q_INVOKABLE void OnConfirmButtonClick() { Answer(_content.ConfirmButton); }
    Q_INVOKABLE void OnDeclineButtonClick() { Answer(_content.DeclineButton); }

private:
    void Answer(const UiMessageBoardButton& button);

    DialoguePopupPanelData _content;
    // Copies of the first payload's terms, so that replacing the content leaves them as they are.
    QString _confirmTerm;
    QString _declineTerm;
};

}
