/*
 * Pulls the store, the transaction and the order out of a purchase receipt's JSON text.
 */
#include "services/analytics/catalogue/Receipt.h"

#include "platform/Json.h"

namespace services {

namespace {

/// A receipt nests JSON as text, so each step down is parsed anew.
std::string Member(const std::string& objectText, const char* name)
{
    try {
        const auto object = platform::json::Parse(objectText);
        if (!object.is_object() || !object.contains(name) || object[name].is_null())
            return {};
        // Text comes back without its quotes, so JSON nested in it can be parsed by the next call;
        // another kind is written as JSON, so 42 gives "42".
        return object[name].is_string() ? object[name].get<std::string>() : platform::json::Write(object[name]);
    } catch (const platform::json::Error&) {
        return {};
    }
}

}

ProductCustomReceipt ProductCustomReceipt::Read(const std::string& receipt)
{
    return {Member(receipt, "Store"), Member(receipt, "TransactionID"),
            Member(Member(Member(receipt, "Payload"), "json"), "orderId")};
}

}
