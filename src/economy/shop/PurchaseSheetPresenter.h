/*
 * Declares the view model behind the purchase sheet. The player's answer goes only to the store,
 * and the sheet closes when the order does.
 */
#pragma once

#include "framework/stage/Stage.h"
#include "framework/stage/ViewModel.h"
#include "platform/clients/LocalStoreClient.h"

namespace platform {
class BackKey;
}

namespace economy {

/// Asks the player to confirm what has been ordered from the stand-in store.
class PurchaseSheetPresenter : public framework::ViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A service")
    Q_PROPERTY(QString nameTerm MEMBER _nameTerm NOTIFY changed)
    Q_PROPERTY(QString price MEMBER _price NOTIFY changed)

public:
    PurchaseSheetPresenter(platform::LocalStoreClient& store, framework::Stage& stage, platform::BackKey& backKey);

    Q_INVOKABLE void Confirm() { _store.Confirm(); }
    Q_INVOKABLE void Cancel() { _store.Decline(); }

private:
    void Show(const platform::Product* product);

    platform::LocalStoreClient& _store;
    framework::Stage& _stage;
    QString _nameTerm;
    QString _price;
    // Empty while no sheet is up, which Show checks before making one.
    framework::View _sheet;
    // Kept apart from `_scope`, so clearing it leaves the order listener and the back key in
    // place.
    platform::Scope _removal;
    platform::Scope _scope;
};

}
