/*
 * Keeps the purchase sheet in step with the store's current order: a product brings it up and null
 * takes it away.
 */
#include "economy/shop/PurchaseSheetPresenter.h"

#include "economy/shop/ShopShelf.h"
#include "platform/BackKey.h"

#include <algorithm>

namespace economy {

using namespace platform;
using framework::Layer;

PurchaseSheetPresenter::PurchaseSheetPresenter(LocalStoreClient& store, framework::Stage& stage, BackKey& backKey)
    : _store(store), _stage(stage)
{
    _scope.Listen(store.Order(), [this](const Product* product) { Show(product); });
    _scope.Own(backKey.Take(static_cast<int>(Layer::Advert), [this] {
        Cancel();
        // The key counts as used only while a sheet is up.
        return static_cast<bool>(_sheet);
    }));
}

void PurchaseSheetPresenter::Show(const Product* product)
{
    // Calls off a removal still waiting from the last order, which would otherwise take away the
    // sheet reused for this one.
    _removal.Clear();
    if (!product) {
        if (_sheet)
            _removal.Post([this] { _sheet = {}; });
        return;
    }
    const auto pack = std::ranges::find(PaidPacks, product->Id, &ShelfItem::ProductId);
    Set(_nameTerm, "shop/" + QString::fromUtf8(pack != PaidPacks.end() ? pack->Id : "coins"));
    Set(_price, QString::fromStdString(product->LocalizedPriceText));
    if (!_sheet)
        _sheet = _stage.Show("Economy/PurchaseSheet", Layer::Advert, {{"order", QVariant::fromValue(this)}});
}

}
