/*
 * Follows the local mediation client's state and mirrors it in two views, a card for full adverts
 * and a strip for banners. The client decides what is shown; the presenter draws it and sends
 * closes and clicks back.
 */
#include "economy/ads/HouseAdvertPresenter.h"

#include "platform/BackKey.h"

namespace economy {

using namespace platform;
using framework::Layer;

HouseAdvertPresenter::HouseAdvertPresenter(LocalMediationClient& client, framework::Stage& stage, BackKey& backKey)
    : _client(client), _stage(stage)
{
    _scope.Own(client.Advert().Subscribe([this](const auto& advert) { ShowAdvert(advert); }));
    _scope.Own(client.Banner().Subscribe([this](const auto& place) { ShowBanner(place); }));
    _scope.Own(backKey.Take(static_cast<int>(Layer::Advert), [this] { return OnBackKey(); }));
}

void HouseAdvertPresenter::ShowAdvert(const std::optional<HouseAdvert>& advert)
{
    // Cancels a removal that is still waiting, so an advert that follows at once keeps its card.
    _cardRemoval.Clear();
    if (!advert) {
        if (_card)
            _cardRemoval.Post([this] { _card = {}; });
        return;
    }
    Set(_advert, *advert);
    // An open card is reused, since it is bound to this object and picks up the new advert.
    if (!_card)
        _card = _stage.Show("Economy/HouseAdvertCard", Layer::Advert, {{"advert", QVariant::fromValue(this)}});
}

void HouseAdvertPresenter::ShowBanner(std::optional<BannerPlace> place)
{
    _strip = {};
    if (place) {
        _strip = _stage.Show("Economy/HouseBanner", Layer::Banner,
                             {{"advert", QVariant::fromValue(this)}, {"atTop", place == BannerPlace::TopCenter}});
    }
}

bool HouseAdvertPresenter::OnBackKey()
{
    // Closing leaves _card set until the posted removal runs, so the key counts as handled
    // whenever a card was up.
    Close();
    return static_cast<bool>(_card);
}

}
