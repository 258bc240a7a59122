#pragma once

#include <exception>
#include <string>
#include <string_view>

namespace engine {

// The message of an exception together with the causes nested in it (std::throw_with_nested), so a
// log line says why an operation failed and not only which one did:
//     Loading the scene 'Scenes/Loading' failed. Cause: content bundle 'loading' cannot be read: ...
class ExceptionText {
public:
    static constexpr std::string_view kCauseSeparator = " Cause: ";

    static std::string Describe(const std::exception& error);
    // Anything not derived from std::exception is named as such.
    static std::string Describe(std::exception_ptr error);
};

}  // namespace engine
