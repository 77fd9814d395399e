#pragma once

#include "blockpuzzle/game/ShapePattern.h"
#include "framework/stage/ViewModel.h"
#include "platform/Event.h"
#include "platform/Scope.h"

#include <QPointF>
#include <QVariantList>

namespace framework {
class AudioManager;
}
namespace platform {
struct LifeCycle;
}

namespace blockpuzzle {

/// A slot of the roster and the piece in it: waiting small, lifted above the finger, landing or flying back.
class Shape : public framework::ViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Belongs to the roster")
    Q_PROPERTY(QVariantList blocks READ Blocks NOTIFY blocksChanged)
    Q_PROPERTY(QPointF home MEMBER _home CONSTANT)
    Q_PROPERTY(double reach READ Reach CONSTANT)
    Q_PROPERTY(int popInTime READ PopInTime CONSTANT)
    Q_PROPERTY(bool playable READ IsPlayable NOTIFY changed)
    Q_PROPERTY(bool inHand READ IsInHand NOTIFY changed)
    Q_PROPERTY(QPointF center READ Center NOTIFY poseChanged)
    Q_PROPERTY(double scale READ Scale NOTIFY poseChanged)
    Q_PROPERTY(double blockScale READ BlockScale NOTIFY poseChanged)

public:
    static constexpr double PopInSeconds = 0.5;

    static inline platform::Event<Shape&> Grabbed;
    /// Every frame of a drag, once the piece has been lifted.
    static inline platform::Event<Shape&> Moved;
    static inline platform::Event<Shape&> Released;
    static inline platform::Event<Shape&> PutBack;

    Shape(QPointF home, framework::AudioManager& audio, platform::LifeCycle& lifeCycle);

    /// Makes a new piece pop in.
    void AssignPattern(const ShapePattern& pattern);
    /// Ends a drag without a release.
    void Clear();
    bool IsEmpty() const { return _coords.empty(); }
    const Coords& GetCoords() const { return _coords; }
    /// A piece that is not playable is grey and cannot be grabbed.
    void SetPlayable(bool playable) { Set(_playable, playable); }
    bool IsPlayable() const { return _playable; }
    bool IsInHand() const { return _inHand; }

    QPointF Home() const { return _home; }
    /// How far above the finger the piece's centre is carried.
    double Lift() const;
    /// The cells under its blocks, on the board or not.
    Coords HoveredCoords() const;

    /// Ends with the slot empty.
    platform::Routine LandAsync(QPointF position);
    platform::Routine PutBackAsync();

    Q_INVOKABLE void Grab(QPointF pointer);
    Q_INVOKABLE void DragTo(QPointF pointer) { _target = pointer; }
    Q_INVOKABLE void Release();

Q_SIGNALS:
    void blocksChanged();
    void poseChanged();
    void appeared();

private:
    struct Pose {
        QPointF Position;
        double Lift = 0;
        double Scale = 1;
        double BlockScale = 1;
    };

    QVariantList Blocks() const;
    static double Reach();
    static int PopInTime() { return static_cast<int>(PopInSeconds * 1000); }
    QPointF Center() const { return _pose.Position + QPointF(0, _pose.Lift); }
    double Scale() const { return _pose.Scale; }
    double BlockScale() const { return _pose.BlockScale; }

    Pose Resting() const;
    void SetPose(const Pose& pose);
    platform::Routine MoveTo(Pose to);
    platform::Routine Rise();
    void Follow(double seconds);

    framework::AudioManager& _audio;
    QPointF _home;
    Coords _coords;
    Pose _pose;
    QPointF _target;
    bool _playable = true;
    bool _inHand = false;
    bool _isDragged = false;
    bool _canScan = false;
    platform::Scope _drag;
    platform::Scope _scope;
};

}
