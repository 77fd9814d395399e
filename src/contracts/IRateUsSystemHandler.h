#pragma once

#include <functional>
#include <string>

namespace contracts {

class IRateUsSystemHandler {
public:
    /// Its presence in the preference store stops every prompt.
    static constexpr auto RateOffKey = "rate_off";

    virtual ~IRateUsSystemHandler() = default;

    /// Asks for the store's review, once in an install. `callback` is told at once whether it did.
    virtual void TryShowRateUs(const std::string& levelId, std::function<void(bool)> callback) = 0;
};

}
