/*
 * Gives QML the mistakes counter and a separate signal for changes worth animating.
 */
#pragma once

#include "framework/stage/ViewModel.h"
#include "platform/Scope.h"

namespace puzzle {

class HudServices;
struct LivesAmountChangedEventArgs;

/// The count of mistakes, when they are limited.
class LivesPresenter : public framework::ViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Part of the game screen")
    Q_PROPERTY(bool visible MEMBER _visible CONSTANT)
    Q_PROPERTY(int mistakes MEMBER _mistakes NOTIFY changed)
    Q_PROPERTY(int maxLives MEMBER _maxLives NOTIFY changed)

public:
    explicit LivesPresenter(HudServices& services);

Q_SIGNALS:
    /// A change that deserves the player's eye.
    void punched(bool decreased);

private:
    void UpdateText(const LivesAmountChangedEventArgs& args);

    HudServices& _services;
    // Fixed at construction: true only when mistakes are limited and the level is not a tutorial.
    bool _visible;
    int _mistakes = 0;
    int _maxLives = 0;
    // Declared last, so it is destroyed first, before the fields its listener writes to.
    platform::Scope _scope;
};

}
