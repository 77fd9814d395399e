#pragma once

#include "framework/stage/ViewModel.h"
#include "platform/Scope.h"

namespace puzzle {

class HudServices;
class LevelSkipService;

/// Skips the level for a booster, a video or a wait, whichever its mode asks.
class SkipLevelButton : public framework::ViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Part of a screen")
    Q_PROPERTY(bool visible READ IsVisible NOTIFY changed)
    Q_PROPERTY(bool rewarded READ IsRewarded NOTIFY changed)
    Q_PROPERTY(int secondsLeft READ SecondsLeft NOTIFY changed)
    Q_PROPERTY(int boosters READ Boosters NOTIFY changed)

public:
    SkipLevelButton(HudServices& services, LevelSkipService& skipService);

    bool IsVisible() const;
    bool IsRewarded() const;
    int SecondsLeft() const;
    int Boosters() const;
    void UpdateState() { Q_EMIT changed(); }

    /// `place` names the button for analytics.
    Q_INVOKABLE void Click(const QString& place, bool useSkipBooster);

private:
    HudServices& _services;
    LevelSkipService& _skipService;
    bool _onTutorial;
    platform::Scope _scope;
};

}
