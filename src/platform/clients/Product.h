#pragma once

#include "platform/EnumNames.h"

#include <array>
#include <string>

namespace platform {

/// Something that the platform's store sells.
struct Product {
    std::string Id;
    std::string LocalizedPriceText;
    double LocalizedPrice = 0;
    std::string IsoCurrencyCode;
    std::string Receipt = {};  ///< JSON; empty until it has been bought.
};

enum class PurchaseFailureReason { PurchasingUnavailable, ProductUnavailable, UserCancelled, PaymentDeclined, Unknown };

constexpr auto NamesOf(PurchaseFailureReason)
{
    return std::array{"PurchasingUnavailable", "ProductUnavailable", "UserCancelled", "PaymentDeclined", "Unknown"};
}

}
