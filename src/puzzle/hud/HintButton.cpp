/*
 * Decides how a player pays for a hint: with one already held, with a rewarded video, or with
 * coins when booster prices are enabled. Derived buttons pass the effect to Obtain, which runs it
 * only when payment succeeds.
 */
#include "puzzle/hud/HintButton.h"

#include "economy/shop/ShopParams.h"
#include "puzzle/hud/HudServices.h"

namespace puzzle {

using namespace contracts;

HintButton::HintButton(BoosterType type, bool visible, HudServices& services, const economy::ShopParams& shop)
    : _services(services), _type(type), _visible(visible && !services.IsSelected(Difficulty::Tutorial)), _shop(shop)
{
    // Listens without looking at the booster type, so a change to either hint refreshes the shown
    // values.
    _scope.Listen(_services.Hints.HintsAmountChanged, [this] { UpdateState(); });
}

int HintButton::Count() const
{
    return std::max(0, _services.Hints.Hints(_type));
}

bool HintButton::IsForCoins() const
{
    return _shop.BoostersPricesEnabled();
}

int HintButton::Price() const
{
    return _type == BoosterType::RevealCell ? _shop.PriceBoosterRevealCell() : _shop.PriceBoosterClearMistakes();
}

void HintButton::Obtain(platform::Action use)
{
    if (Count() > 0) {
        use();
        return;
    }
    _services.Analytics.tap_to_get_booster(_type);
    // The reward callback goes through the scope's guard, because the video may finish after this
    // call has returned.
    if (!IsForCoins())
        _services.Ads.ShowRewarded(_type, {.Rewarded = _scope.Guard(std::move(use))});
    else if (Buy())
        use();
}

// Coins equal to the price are enough. The grant brings the stored count to exactly one: from 0 it
// adds 1, from -2 it adds 3.
bool HintButton::Buy()
{
    auto& wallet = _services.Common.GetShopSaveData();
    if (wallet.UserCoins < Price()) {
        _services.Mediator.ShowShop();
        _services.Analytics.booster_click(_type, IAnalyticsManager::BoosterActionNotEnoughCoins, _services.LevelId());
        _services.Analytics.store_open(_type == BoosterType::RevealCell ? "booster_reveal_cell"
                                                                        : "booster_clear_mistakes");
        return false;
    }
    wallet.SpendCoins(Price());
    // Using a hint always takes one off the count, so the bought one goes on it first.
    _services.Hints.GrantHints(_type, 1 - _services.Hints.Hints(_type), false);
    UpdateState();
    return true;
}

}
