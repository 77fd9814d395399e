/*
 * Turns a price and a currency code into text for display.
 */
#include "economy/shop/CurrencyHandler.h"

#include "platform/clients/EventParameters.h"

#include <QString>

#include <map>

namespace economy {

namespace {

const std::map<std::string, std::string> Signs{{"EUR", "€"}, {"GBP", "£"}, {"USD", "$"}};

}

std::string CurrencyHandler::Handling(const std::string& code)
{
    // The lookup is case-sensitive and comes before the capitals: "USD" gives "$", but "usd" isn't
    // in the table and gives "USD".
    return IsSign(code) ? Signs.at(code) : QString::fromStdString(code).toUpper().toStdString();
}

bool CurrencyHandler::IsSign(const std::string& code)
{
    return Signs.contains(code);
}

std::string CurrencyHandler::PriceText(double price, const std::string& code)
{
    const auto amount = platform::TextOf(platform::Decimal{price});
    return IsSign(code) ? Handling(code) + amount : amount + Handling(code);
}

}
