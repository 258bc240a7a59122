#pragma once

#include <exception>
#include <string>

namespace brenloch {

// The readable (demangled) name of an exception's dynamic type, such as "std::runtime_error"; its
// message is left out, since it may quote what a request carried.
std::string ExceptionTypeName(const std::exception& error);

}  // namespace brenloch
