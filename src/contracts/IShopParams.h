#pragma once

namespace contracts {

/// What lower layers need to know of the coin shop.
class IShopParams {
public:
    virtual ~IShopParams() = default;
    virtual bool Enabled() const = 0;
};

}
