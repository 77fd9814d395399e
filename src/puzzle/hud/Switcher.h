#pragma once

#include "framework/stage/ViewModel.h"
#include "platform/Scope.h"

namespace data {
class ICommonSaveData;
class Preferences;
}

namespace framework {
class AudioManager;
}

namespace puzzle {

/// Chooses whether a tap on the board means a check or a cross, when mistakes are limited.
class Switcher : public framework::ViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Part of the game screen")
    Q_PROPERTY(bool visible MEMBER _visible CONSTANT)
    Q_PROPERTY(bool onCross READ State NOTIFY changed)
    Q_PROPERTY(bool active MEMBER _isActive NOTIFY changed)
    Q_PROPERTY(bool dragging MEMBER _isDragging NOTIFY changed)
    Q_PROPERTY(bool fingerShown MEMBER _fingerShown NOTIFY changed)
    /// Where the knob is: 0 on check, 1 on cross, between them during a drag.
    Q_PROPERTY(double position READ Position NOTIFY changed)

public:
    /// Carries whether the switch is now on cross.
    static inline platform::Event<bool> StateChanged;

    Switcher(data::ICommonSaveData& common, data::Preferences& preferences, framework::AudioManager& audio);

    bool State() const { return _state; }
    double Position() const { return _isDragging ? _intermediateState : _state; }

    Q_INVOKABLE void Tap();
    /// `distance` is how far the finger has moved to the right since it came down.
    Q_INVOKABLE void Drag(double distance);
    Q_INVOKABLE void EndDrag();

private:
    void Toggle(bool silent);
    void Enable();
    void ChangeState(bool sideToLeave);

    framework::AudioManager& _audio;
    bool _visible;
    bool _state = false;
    double _intermediateState = 0;
    bool _isDragging = false;
    bool _isActive = true;
    bool _fingerShown = false;
    platform::Scope _scope;
};

}
