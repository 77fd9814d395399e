#pragma once

#include "framework/panels/UIPanel.h"

#include <QColor>

namespace puzzle {

/// Covers the board while a decided level gives way to its result. Takes a `FadeData`.
class BlackFadeScreen : public framework::UIPanel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Shown by the panel manager")
    Q_PROPERTY(QColor color MEMBER _color NOTIFY changed)
    Q_PROPERTY(bool showsTitle MEMBER _showsTitle NOTIFY changed)

public:
    void ShowPanel(bool showInstant) override;

private:
    QColor _color = Qt::transparent;
    bool _showsTitle = false;
};

}
