#pragma once

#include "framework/stage/ViewModel.h"
#include "platform/Event.h"
#include "platform/Scope.h"

namespace blockpuzzle {

/// Something that fades in over the run and out again. `FadingDialog.qml` draws it.
class Dialog : public framework::ViewModel {
    Q_OBJECT
    QML_NAMED_ELEMENT(BlockDialog)
    QML_UNCREATABLE("Belongs to the mini-game")
    Q_PROPERTY(bool active READ IsActive NOTIFY changed)
    Q_PROPERTY(bool interactable READ IsInteractable NOTIFY changed)
    Q_PROPERTY(double opacity MEMBER _opacity NOTIFY opacityChanged)

public:
    explicit Dialog(double fadeSeconds = 0.25) : _fadeDuration(fadeSeconds) {}

    /// True until it has faded out.
    bool IsActive() const { return _active; }
    bool IsInteractable() const { return _interactable; }

    void Show();
    Q_INVOKABLE void Hide();
    void HideAtOnce();

    /// The fade of `Hide` has ended.
    platform::Event<> Hidden;

Q_SIGNALS:
    void opacityChanged();

protected:
    void SetInteractable(bool interactable) { Set(_interactable, interactable); }

private:
    platform::Routine Fade(double from, double to);
    platform::Routine FadeOut();

    double _fadeDuration;
    bool _active = false;
    bool _interactable = false;
    double _opacity = 0;
    platform::Scope _fade;
};

}
