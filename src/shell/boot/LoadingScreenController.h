/*
 * Holds the state behind the loading bar: the fraction shown, the fraction aimed at, and the scope
 * that runs the easing between them. QML reads both properties from the shown fraction alone, so
 * the bar and its text agree.
 */
#pragma once

#include "framework/stage/Stage.h"
#include "framework/stage/ViewModel.h"
#include "platform/Scope.h"

namespace shell {

/// The progress bar of the start.
class LoadingScreenController : public framework::ViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the loader")
    Q_PROPERTY(double progress READ Displayed NOTIFY changed)
    Q_PROPERTY(QString percent READ Percent NOTIFY changed)

public:
    explicit LoadingScreenController(framework::Stage& stage) : _stage(stage) {}

    void Initialize(bool showLogos);
    /// The bar jumps to the target before, then eases towards this one.
    void ChangeProgress(float percent);
    // The bar freezes where it is. The target is kept, so the next ChangeProgress still jumps to
    // it first.
    void StopUpdateCoroutine() { _easing.Clear(); }
    void DeInitialize();

    float Displayed() const { return _displayed; }
    // The cast drops the fraction, so 0.456 reads 45%.
    QString Percent() const { return QString::number(static_cast<int>(_displayed * 100)) + '%'; }

private:
    platform::Routine Ease();

    framework::Stage& _stage;
    float _displayed = 0;
    float _target = 0;
    framework::View _view;
    platform::Scope _easing;
};

}
