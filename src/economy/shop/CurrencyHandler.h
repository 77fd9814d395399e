#pragma once

#include <string>

namespace economy {

struct CurrencyHandler {
    /// The currency's sign, or else its code in capitals.
    static std::string Handling(const std::string& code);
    static bool IsSign(const std::string& code);
    /// A sign goes before the amount and a code after it.
    static std::string PriceText(double price, const std::string& code);
};

}
