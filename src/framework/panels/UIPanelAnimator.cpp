/*
 * Turns one number, the presence, into opacity, scale and offset: 0 is hidden, 1 is fully shown.
 * Play runs a tween from the present value to the target, and Pose applies each step, so a
 * reversal halfway goes on from where the item stands.
 */
#include "framework/panels/UIPanelAnimator.h"

#include "platform/Tween.h"

#include <QMatrix4x4>

#include <cmath>

namespace framework {

namespace {

constexpr double Duration = 0.22;
constexpr double SlowestSpeed = 0.01;
constexpr double HiddenScale = 0.88;

// Gives the direction of the slide along one axis; centred alignment has neither flag and yields
// 0, so nothing moves.
double Side(Qt::Alignment align, Qt::AlignmentFlag before, Qt::AlignmentFlag after)
{
    return align.testFlag(before) ? -1 : align.testFlag(after) ? 1 : 0;
}

}

/// Moves the item without touching its position, which anchors may own.
class UIPanelAnimator::Shift final : public QQuickTransform {
public:
    using QQuickTransform::QQuickTransform;

    void Set(QPointF offset)
    {
        _offset = offset;
        update();
    }

    void applyTo(QMatrix4x4* matrix) const override { matrix->translate(QVector3D(_offset)); }

private:
    QPointF _offset;
};

UIPanelAnimator::UIPanelAnimator(QQuickItem* parent) : QQuickItem(parent), _shift(new Shift(this))
{
    _shift->appendToItem(this);
    setOpacity(0);
}

void UIPanelAnimator::Play(const UIPanelAnimatorConfig& config, double presence, bool instant)
{
    const double speed = config.Speed > 0 ? config.Speed : SlowestSpeed;
    // Time shrinks with the distance left: from 0.5 to 1 at speed 2 it is 0.22 * 0.5 / 2 = 0.055
    // seconds.
    const double seconds = instant || config.UseInstance ? 0 : Duration * std::abs(presence - _presence) / speed;
    const auto ease = presence > _presence ? platform::Ease::OutCubic : platform::Ease::InQuad;
    _animation.Clear();
    _animation.Run(
        platform::Tween(_presence, presence, seconds, ease, [this, &config](double now) { Pose(config, now); }));
}

void UIPanelAnimator::Pose(const UIPanelAnimatorConfig& config, double presence)
{
    _presence = presence;
    setOpacity(presence);
    setScale(config.UseScale ? std::lerp(HiddenScale, 1.0, presence) : 1);
    const QPointF away(Side(config.Align, Qt::AlignLeft, Qt::AlignRight) * width(),
                       Side(config.Align, Qt::AlignTop, Qt::AlignBottom) * height());
    // A left-aligned item 200 wide at presence 0.25 is shifted by -200 * 0.75 = -150.
    _shift->Set(away * (1 - presence));
}

}
