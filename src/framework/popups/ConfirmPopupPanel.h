/*
 * Declares a popup whose text, label and action all come from one payload, which the view reads
 * through properties that share a single change signal.
 */
#pragma once

#include "framework/panels/UIPanel.h"
#include "framework/popups/UiMessageBoardButton.h"

namespace framework {

struct ConfirmPopupPanelData {
    QString Message;
    // Left out, it has no action, so a click only closes the popup.
    UiMessageBoardButton Button = {};
};

/// A message with one button.
class ConfirmPopupPanel : public framework::UIPanel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Shown by the panel manager")
    Q_PROPERTY(QString message READ Message NOTIFY changed)
    Q_PROPERTY(QString buttonTerm READ ButtonTerm NOTIFY changed)

public:
    void Initialize(const UIPanelData& data) override;
    void UpdatePanel(const UIPanelData& data) override;

    QString Message() const { return _content.Message; }
    QString ButtonTerm() const { return _content.Button.LabelTerm(); }

    Q_INVOKABLE void OnClick();

private:
    void TakePayload();

    // The panel's own copy; replace it through TakePayload, which also tells the view.
    ConfirmPopupPanelData _content;
};

}
