#pragma once

#include "platform/Scope.h"

#include <QQuickItem>

namespace framework {

/// How one part of a panel comes or goes. It always fades; it may also grow, and slide from a side.
class UIPanelAnimatorConfig : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(double delay MEMBER Delay)
    Q_PROPERTY(double speed MEMBER Speed)
    Q_PROPERTY(bool useInstance MEMBER UseInstance)
    Q_PROPERTY(bool useScale MEMBER UseScale)
    Q_PROPERTY(Qt::Alignment align MEMBER Align)

public:
    double Delay = 0;
    double Speed = 1;
    bool UseInstance = false;  ///< Takes no time even when the request is animated.
    bool UseScale = false;
    Qt::Alignment Align = Qt::AlignCenter;
};

/// An item whose children animate in and out with the panel whose view holds it.
class UIPanelAnimator : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(framework::UIPanelAnimatorConfig* showConfig READ ShowConfig CONSTANT)
    Q_PROPERTY(framework::UIPanelAnimatorConfig* hideConfig READ HideConfig CONSTANT)
    /// False for a widget, which is played by hand.
    Q_PROPERTY(bool followsPanel MEMBER FollowsPanel)

public:
    explicit UIPanelAnimator(QQuickItem* parent = nullptr);

    UIPanelAnimatorConfig* ShowConfig() { return &_showConfig; }
    UIPanelAnimatorConfig* HideConfig() { return &_hideConfig; }

    /// Each starts from the present pose.
    Q_INVOKABLE void PlayShow(bool showInstant) { Play(_showConfig, 1, showInstant); }
    Q_INVOKABLE void PlayHide(bool hideInstant) { Play(_hideConfig, 0, hideInstant); }
    bool IsShow() const { return _presence == 1; }
    bool IsHide() const { return _presence == 0; }

    bool FollowsPanel = true;

private:
    class Shift;

    void Play(const UIPanelAnimatorConfig& config, double presence, bool instant);
    void Pose(const UIPanelAnimatorConfig& config, double presence);

    UIPanelAnimatorConfig _showConfig;
    UIPanelAnimatorConfig _hideConfig;
    Shift* _shift;
    double _presence = 0;
    platform::Scope _animation;
};

}
