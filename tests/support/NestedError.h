#pragma once

#include <exception>
#include <string>

namespace brenloch::test {

// A std::runtime_error with `message` that carries `cause` nested in it, as std::throw_with_nested
// leaves it when an operation catches a failure and raises its own.
std::exception_ptr NestedError(const std::string& message, std::exception_ptr cause);

}  // namespace brenloch::test
