#pragma once

#include <string>

namespace services {

/// What may be told of a purchase receipt. Whatever cannot be read is empty.
struct ProductCustomReceipt {
    static ProductCustomReceipt Read(const std::string& receipt);

    std::string Store;
    std::string TransactionID;
    std::string OrderId;
};

}
