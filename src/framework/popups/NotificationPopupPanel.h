/*
 * Declares a popup that needs no click to close: its life time comes from the configuration and
 * its text from the payload.
 */
#pragma once

#include "framework/panels/UIPanel.h"

namespace framework {

struct CoreUIConfig {
    double NotificationLifeTimeSeconds = 2;
};

struct NotificationPopupPanelData {
    QString Message;
};

/// A message that closes itself. An update starts its time again.
class NotificationPopupPanel : public framework::UIPanel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Shown by the panel manager")
    Q_PROPERTY(QString message MEMBER _message NOTIFY changed)

public:
    // The number is copied, so a later change to the config does not reach this panel.
    explicit NotificationPopupPanel(const CoreUIConfig& config) : _lifeTime(config.NotificationLifeTimeSeconds) {}

    void Initialize(const UIPanelData& data) override;
    void UpdatePanel(const UIPanelData& data) override;

private:
    void Present();

    double _lifeTime;
    QString _message;
};

}
