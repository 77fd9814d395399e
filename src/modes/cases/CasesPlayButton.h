#pragma once

#include "modes/cases/CasesFadeGroup.h"

namespace contracts {
class ICasesParams;
}

namespace data {
class ICommonSaveData;
}

namespace economy {
class ShopParams;
}

namespace modes {

/// The clue board's play button, which charges for a level once while case prices are on.
class CasesPlayButton : public framework::ViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the case screen")
    Q_PROPERTY(modes::CasesFadeGroup* group READ Group CONSTANT)
    Q_PROPERTY(int clueNumber MEMBER _clueNumber NOTIFY changed)
    Q_PROPERTY(int price READ Price NOTIFY changed)
    Q_PROPERTY(bool pricesEnabled READ ArePricesEnabled CONSTANT)

public:
    CasesPlayButton(const contracts::ICasesParams& params, const economy::ShopParams& shop,
                    data::ICommonSaveData& common)
        : _params(params), _shop(shop), _common(common)
    {}

    /// Offers the level at `index`, from 0, of a chapter of the current season.
    void Offer(int chapterId, int index);
    /// Takes the price, if there is one. False when the player cannot afford it.
    bool TryPay();

    CasesFadeGroup* Group() { return &_group; }
    int Price() const { return _price; }
    bool ArePricesEnabled() const;

private:
    const contracts::ICasesParams& _params;
    const economy::ShopParams& _shop;
    data::ICommonSaveData& _common;
    int _chapterId = 0;
    int _clueNumber = 1;
    int _price = 0;
    CasesFadeGroup _group;
};

}
