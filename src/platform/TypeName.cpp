/*
 * Turns a compiler's type name into a readable one.
 */
#include "platform/TypeName.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace platform {

std::string TypeName(std::type_index type)
{
    // The demangler allocates with `malloc`, hence `free`; it returns null on failure, and then
    // the raw name is used.
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    std::string name = readable ? readable.get() : type.name();
    // Removes one level of pointer: "T**" becomes "T*".
    if (name.ends_with('*'))
        name.pop_back();
    return name;
}

}
