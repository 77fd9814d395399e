#pragma once

#include "platform/Event.h"

namespace platform {

/// Raised when a container has been torn down, which is what a full restart does.
inline Event<> ClassWideStateReset;

/// A static variable that returns to its first value at a full restart.
template <class T>
class ClassWide {
public:
    ClassWide() : ClassWide(T{}) {}
    explicit ClassWide(T initial)
        : _value(initial), _reset(ClassWideStateReset.Subscribe([this, initial] { _value = initial; }))
    {}

    ClassWide& operator=(T value)
    {
        _value = std::move(value);
        return *this;
    }

    operator const T&() const { return _value; }
    T& operator*() { return _value; }
    T* operator->() { return &_value; }

private:
    T _value;
    Connection _reset;
};

}
