#pragma once

#include "contracts/Enums.h"
#include "framework/stage/ViewModel.h"
#include "platform/Scope.h"

namespace economy {
class ShopParams;
}

namespace puzzle {

class HudServices;

/// What the two hints share: the count shown, and paying with a held hint, a video or coins.
class HintButton : public framework::ViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Part of the game screen")
    Q_PROPERTY(bool visible MEMBER _visible CONSTANT)
    Q_PROPERTY(int count READ Count NOTIFY changed)
    Q_PROPERTY(bool forCoins READ IsForCoins NOTIFY changed)
    Q_PROPERTY(int price READ Price NOTIFY changed)

public:
    int Count() const;
    bool IsForCoins() const;
    int Price() const;
    void UpdateState() { Q_EMIT changed(); }

protected:
    HintButton(contracts::BoosterType type, bool visible, HudServices& services, const economy::ShopParams& shop);

    /// Runs `use` once a hint is held: at once, after a video or a purchase, or never.
    void Obtain(platform::Action use);

    HudServices& _services;
    platform::Scope _scope;

private:
    bool Buy();

    contracts::BoosterType _type;
    bool _visible;
    const economy::ShopParams& _shop;
};

}
