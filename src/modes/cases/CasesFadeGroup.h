#pragma once

#include "framework/stage/ViewModel.h"
#include "platform/Scope.h"
#include "platform/Tween.h"

namespace modes {

/// A part of the case screen that fades in and out, and takes input only while fully in. `CasesFade.qml` draws it.
/// A new fade replaces the one under way, whose `done` is then dropped.
class CasesFadeGroup : public framework::ViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by its page")
    Q_PROPERTY(bool shown READ IsShown NOTIFY changed)
    Q_PROPERTY(bool interactive READ IsInteractive NOTIFY changed)
    Q_PROPERTY(double alpha MEMBER _alpha NOTIFY alphaChanged)

public:
    explicit CasesFadeGroup(platform::Ease in = platform::Ease::InQuad, platform::Ease out = platform::Ease::OutQuad)
        : _in(in), _out(out)
    {}

    void Show(double duration, double delay = 0, platform::Action done = {});
    void Hide(double duration, double delay = 0, platform::Action done = {});

    bool IsShown() const { return _shown; }
    bool IsInteractive() const { return _interactive; }
    void SetInteractive(bool interactive) { Set(_interactive, interactive); }

Q_SIGNALS:
    void alphaChanged();

private:
    platform::Routine Fade(bool in, double duration, double delay, platform::Action done);
    void SetAlpha(double alpha);

    platform::Ease _in;
    platform::Ease _out;
    bool _shown = false;
    bool _interactive = false;
    double _alpha = 0;
    platform::Scope _fade;
};

}
