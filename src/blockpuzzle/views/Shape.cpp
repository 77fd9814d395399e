/*
 * Moves one piece between its slot, the player's finger and the board. `Grab` starts a rise and a
 * frame-by-frame follow side by side, and `Release` stops both and raises an event. `LandAsync` or
 * `PutBackAsync` then finishes the trip. `_isDragged` covers the time under the finger, while
 * `_inHand` lasts until the piece has landed or is home, so it cannot be grabbed in flight.
 */
#include "blockpuzzle/views/Shape.h"

#include "blockpuzzle/views/BoardSpace.h"
#include "framework/sound/AudioManager.h"
#include "platform/LifeCycle.h"
#include "platform/Tween.h"

namespace blockpuzzle {

using namespace platform;

namespace {

constexpr double AnimationSeconds = 0.1;
constexpr double RestingScale = 0.55;
constexpr double DraggedBlockScale = 0.88;
constexpr double DragYOffset = 0.8;
/// The share of the way to the finger that is covered in a second.
constexpr double FollowRate = 25;

}

// `_pose` is computed from `_home`, which therefore has to stay declared before it.
Shape::Shape(QPointF home, framework::AudioManager& audio, LifeCycle& lifeCycle)
    : _audio(audio), _home(home), _pose(Resting())
{
    _scope.Listen(lifeCycle.FocusChanged, [this](bool focused) {
        // Losing focus may swallow the end of the touch, so the piece is let go as if by the
        // player.
        if (!focused)
            Release();
    });
}

void Shape::AssignPattern(const ShapePattern& pattern)
{
    Clear();
    _coords = pattern.Normalized();
    Q_EMIT blocksChanged();
    Q_EMIT appeared();
}

void Shape::Clear()
{
    _drag.Clear();
    _isDragged = _canScan = false;
    _coords.clear();
    Q_EMIT blocksChanged();
    Set(_inHand, false);
    SetPose(Resting());
}

double Shape::Lift() const
{
    // Needs a piece in the slot. One that is a single row high has its centre at 0.5 and is
    // carried 1.3 cells up, so its lower edge stays 0.8 above the finger whatever its height.
    return DragYOffset + BoundingBoxCenter(_coords).y();
}

Coords Shape::HoveredCoords() const
{
    Coords cells;
    // Uses the scale of the moment, so the cells are spread as in the pattern once the rise has
    // finished.
    for (const auto& block : Blocks())
        cells.insert(WorldToCell(Center() + block.toPointF() * _pose.Scale));
    return cells;
}

void Shape::Grab(QPointF pointer)
{
    if (IsEmpty() || !_playable || _inHand)
        return;
    _isDragged = true;
    _target = pointer;
    Set(_inHand, true);
    Grabbed.Raise(*this);
    _drag.Run(Rise());
    _drag.EveryFrame([this](double seconds) { Follow(seconds); });
    _audio.PlayOnce("block_grab");
}

void Shape::Release()
{
    // Makes a second call harmless, for instance a loss of focus after the finger has been lifted.
    if (!std::exchange(_isDragged, false))
        return;
    _canScan = false;
    // Stops the rise and the follow before the event, so they cannot fight the movement that a
    // listener starts.
    _drag.Clear();
    Released.Raise(*this);
}

Routine Shape::LandAsync(QPointF position)
{
    _audio.PlayOnce("block_drop");
    // The other pose values take their defaults: no lift and full scale, so the piece settles
    // exactly on `position`.
    co_await MoveTo({position});
    Clear();
}

Routine Shape::PutBackAsync()
{
    co_await MoveTo(Resting());
    // Cleared after the flight, which keeps the piece from being grabbed on the way.
    Set(_inHand, false);
    PutBack.Raise(*this);
    _audio.PlayOnce("block_return");
}

QVariantList Shape::Blocks() const
{
    return IsEmpty() ? QVariantList() : CellCenters(_coords, BoundingBoxCenter(_coords));
}

double Shape::Reach()
{
    return ShapePattern::MaxSize * RestingScale;
}

Shape::Pose Shape::Resting() const
{
    return {.Position = _home, .Scale = RestingScale};
}

void Shape::SetPose(const Pose& pose)
{
    _pose = pose;
    Q_EMIT poseChanged();
}

Routine Shape::MoveTo(Pose to)
{
    // Starts from the pose at the time of the call, so a piece released halfway through its rise
    // moves on without a jump.
    return Tween(0, 1, AnimationSeconds, DefaultEase, [this, from = _pose, to](double t) {
        SetPose({from.Position + (to.Position - from.Position) * t, std::lerp(from.Lift, to.Lift, t),
                 std::lerp(from.Scale, to.Scale, t), std::lerp(from.BlockScale, to.BlockScale, t)});
    });
}

Routine Shape::Rise()
{
    // The position is left to `Follow`, which runs alongside.
    auto rise = Tween(0, 1, AnimationSeconds, DefaultEase, [this](double t) {
        SetPose({_pose.Position, Lift() * t, std::lerp(RestingScale, 1, t), std::lerp(1, DraggedBlockScale, t)});
    });
    co_await rise;
    // Previews wait for full size, as a smaller piece does not match the board's cells.
    _canScan = true;
}

void Shape::Follow(double seconds)
{
    // Covers a share of the remaining way, so the piece slows as it nears the finger. A frame of
    // 1/60 second closes about 0.42 of the gap; from 0.04 seconds on the clamp makes it arrive
    // without overshooting.
    _pose.Position += (_target - _pose.Position) * std::clamp(FollowRate * seconds, 0.0, 1.0);
    Q_EMIT poseChanged();
    if (_canScan)
        Moved.Raise(*this);
}

}
