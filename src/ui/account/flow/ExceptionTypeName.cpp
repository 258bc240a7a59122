/*
 * Turns the runtime type of an exception into readable text with the C++ ABI demangler, falling
 * back to the raw type name if demangling fails.
 */
#include "src/ui/account/flow/ExceptionTypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace brenloch {

std::string ExceptionTypeName(const std::exception& error) {
    const char* mangled = typeid(error).name();
    int status = 0;
    // The demangler allocates its result with malloc, so it must be released with free rather than
    // delete.
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), &std::free);
    return status == 0 && demangled != nullptr ? std::string(demangled.get()) : std::string(mangled);
}

}  // namespace brenloch
