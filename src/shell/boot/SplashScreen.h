#pragma once

#include "framework/commands/AbstractWaiter.h"
#include "framework/stage/Stage.h"
#include "framework/stage/ViewModel.h"

namespace shell {

/// The three marks that open the game, and the picture they give way to.
class SplashScreen : public framework::ViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the container")
    Q_PROPERTY(bool completed READ SplashCompleted NOTIFY changed)

public:
    explicit SplashScreen(framework::Stage& stage) : _stage(stage) {}

    void Start();
    void Destroy() { _view = {}; }
    bool SplashCompleted() const { return _splashCompleted; }

private:
    framework::Stage& _stage;
    bool _splashCompleted = false;
    framework::View _view;
    platform::Scope _scope;
};

/// Holds every other start-up step back until the marks have played.
class SplashScreenWaiter final : public framework::AbstractWaiter {
public:
    explicit SplashScreenWaiter(const SplashScreen& splash) : _splash(splash) {}

    int Order() const override { return -1000; }

private:
    void Execute() override;

    const SplashScreen& _splash;
};

}
