#pragma once

#include <string>
#include <typeindex>

namespace platform {

/// A class's name with its namespace; for a pointer, that of what it points to.
std::string TypeName(std::type_index type);

}
