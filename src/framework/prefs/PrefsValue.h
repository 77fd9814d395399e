#pragma once

#include "platform/DateTime.h"
#include "platform/Event.h"

#include <string>

namespace platform {
class PreferenceStore;
}

namespace framework {

/// One preference entry, read once and written, without a flush, whenever it changes.
/// Text that is not a `T` reads as the default.
template <class T, class Stored>
class PrefsValue {
public:
    PrefsValue(platform::PreferenceStore& store, std::string key, T fallback = {});

    const T& Value() const { return _value; }
    void SetValue(T value);

    platform::Event<const T&> OnValueChanged;

private:
    void Write();

    platform::PreferenceStore& _store;
    std::string _key;
    T _value;
};

using PrefsInt = PrefsValue<int, int>;
using PrefsBool = PrefsValue<bool, int>;
using PrefsFloat = PrefsValue<float, float>;
/// Only single precision survives a restart; `PrefsSDouble` keeps it all.
using PrefsDouble = PrefsValue<double, float>;
using PrefsSDouble = PrefsValue<double, std::string>;
using PrefsString = PrefsValue<std::string, std::string>;
/// Stores its default at once, so that "now" as a default stays the first now.
using PrefsDate = PrefsValue<platform::DateTime, std::string>;

}
