/*
 * Gives extra keys and coins in return for a rewarded video, or nothing when the player declines.
 * Both ways end in Close, which reports the result to the opener through onClose and hides the
 * panel. Timers tied to the shown panel open the decline button and give the collect button a
 * rest.
 */
#include "economy/rewards/BlockPuzzleCollectExtraPopup.h"

#include "contracts/IAdManager.h"
#include "contracts/IAnalyticsManager.h"
#include "contracts/IMainMediator.h"
#include "economy/rewards/RewardGranter.h"
#include "platform/Device.h"

namespace economy {

using namespace contracts;

namespace {

constexpr double DeclineDelay = 3;
constexpr double CollectRestSeconds = 5;

}

BlockPuzzleCollectExtraPopup::BlockPuzzleCollectExtraPopup(RewardGranter& granter, IAdManager& ads,
                                                           IAnalyticsManager& analytics, IMainMediator& mediator,
                                                           const platform::Device& device,
                                                           std::unique_ptr<ShopCoinsCounter> coins)
    : _granter(granter),
      _ads(ads),
      _analytics(analytics),
      _mediator(mediator),
      _device(device),
      _coins(std::move(coins))
{}

void BlockPuzzleCollectExtraPopup::Initialize(const framework::UIPanelData& data)
{
    UIPanel::Initialize(data);
    _offer = DataOrDefault<BlockPuzzleCollectExtraPopupData>();
}

void BlockPuzzleCollectExtraPopup::ShowPanel(bool showInstant)
{
    UIPanel::ShowPanel(showInstant);
    WhileShown().After(DeclineDelay, [this] { Set(_canDecline, true); });
}

void BlockPuzzleCollectExtraPopup::OnCollect()
{
    if (!_device.IsOnline()) {
        _mediator.ShowConnectionLostDialogPopup({});
        return;
    }

    // Blocks repeated taps; the button returns after five seconds, whatever became of the request.
    Set(_canCollect, false);
    WhileShown().After(CollectRestSeconds, [this] { Set(_canCollect, true); });
    const auto close = WhileShown().Guard([this] { Close(true); });
    // Captures the granter and the amounts instead of the panel, so the grant itself does not
    // touch the panel; only closing does, and it goes through the guard.
    const auto collect = [&granter = _granter, keys = _offer.keys, coins = _offer.coins, close] {
        granter.CollectExtra(keys, coins);
        close();
    };
    _ads.ShowRewarded(IAdManager::BlockPuzzleCollectExtraPlacement, {.Rewarded = collect});
}

void BlockPuzzleCollectExtraPopup::Close(bool withBonus)
{
    // Taking the callback out first means a second Close cannot report again. For an offer of 4
    // keys it receives 4 with the bonus and 0 without.
    if (const auto onClose = std::exchange(_offer.onClose, nullptr))
        onClose(withBonus ? _offer.keys : 0);
    InvokeHidePanel();
}

void BlockPuzzleCollectExtraPopup::GotoShop()
{
    _mediator.ShowShop();
    _analytics.store_open("zerur_win_screen_collect_extra");
}

}
