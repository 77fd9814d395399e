/*
 * Declares the waiter that loads the shop's configuration and completes even when loading fails.
 */
#pragma once

#include "framework/commands/AbstractWaiter.h"

namespace data {
class CommonGameConfig;
}

namespace economy {

class ShopParams;

class ShopLoader final : public framework::AbstractWaiter {
public:
    ShopLoader(ShopParams& shop, const data::CommonGameConfig& config) : _shop(shop), _config(config) {}

    int Order() const override { return 15; }

private:
    void Execute() override;

    /* Both references are borrowed and must outlive the loader. */
    ShopParams& _shop;
    const data::CommonGameConfig& _config;
};

}
