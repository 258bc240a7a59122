/*
 * Builds one line from a chain of nested exceptions: the two overloads call each other, one level
 * deeper each time, until an exception has nothing nested in it. The exception_ptr overload needs
 * a non-null pointer.
 */
#include "platform/core/app/ExceptionText.h"

namespace engine {

std::string ExceptionText::Describe(const std::exception& error) {
    std::string text = error.what();
    try {
        std::rethrow_if_nested(error);
    } catch (...) {
        text += kCauseSeparator;
        text += Describe(std::current_exception());
    }
    return text;
}

std::string ExceptionText::Describe(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& caught) {
        return Describe(caught);
    } catch (...) {
        return "unknown exception";
    }
}

}  // namespace engine
