/*
 * Demangles a type's runtime name and trims the result to the bare class name.
 */
#include "foundation/TypeName.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace sw {

std::string ShortTypeName(const std::type_info& type) {
    int status = 0;
    // The demangler allocates its result with malloc, so free must release it.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    // Drop template arguments, then namespaces.
    if (auto lt = name.find('<'); lt != std::string::npos) {
        // Must come first: in a::B<c::D> the last "::" lies inside the arguments and would leave
        // "D>" instead of "B".
        name = name.substr(0, lt);
    }
    if (auto colon = name.rfind("::"); colon != std::string::npos) {
        name = name.substr(colon + 2);
    }
    return name;
}

} // namespace sw
