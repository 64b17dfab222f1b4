#pragma once

#include <string>
#include <typeinfo>

namespace sw {

// The short class name of a type ("StateManager" for sw::StateManager), for log messages.
std::string ShortTypeName(const std::type_info& type);

template <class T>
std::string ShortTypeName() {
    return ShortTypeName(typeid(T));
}

} // namespace sw
