/*
 * Builds a nested exception by really throwing it, since std::throw_with_nested takes the cause
 * from the exception being handled.
 */
#include "tests/support/NestedError.h"

#include <stdexcept>

namespace brenloch::test {

std::exception_ptr NestedError(const std::string& message, std::exception_ptr cause) {
    try {
        try {
            // Makes the cause the current exception inside the inner handler.
            std::rethrow_exception(cause);
        } catch (...) {
            std::throw_with_nested(std::runtime_error(message));
        }
    } catch (...) {
        return std::current_exception();
    }
}

}  // namespace brenloch::test
