#pragma once

#include <functional>
#include <utility>

namespace economy {

/// Runs a callback that may be empty. It runs from a copy, since it may start a request that replaces it.
template <class Signature, class... Args>
void Call(std::function<Signature> callback, const Args&... args)
{
    if (callback)
        callback(args...);
}

template <class Signature, class... Args>
void CallOnce(std::function<Signature>& callback, const Args&... args)
{
    Call(std::exchange(callback, nullptr), args...);
}

/// The error code of a rewarded video that was refused.
inline constexpr auto Refused = "-1";

}
