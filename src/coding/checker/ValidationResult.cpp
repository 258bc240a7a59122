/*
 * Builds check results so that callers need not set the fields by hand.
 */
#include "src/coding/checker/ValidationResult.h"

#include <utility>

namespace brenloch {

ValidationResult ValidationResult::Success() {
    ValidationResult result;
    result.ok = true;
    return result;
}

ValidationResult ValidationResult::Failure(std::string message, int line, std::string lineText) {
    // A new result starts with ok false, so a failure leaves the flag alone.
    ValidationResult result;
    result.message = std::move(message);
    result.line = line;
    result.lineText = std::move(lineText);
    return result;
}

ValidationResult ValidationResult::SuccessWithOutput(std::string output) {
    // Starting from Success keeps line at 0 and the message empty.
    ValidationResult result = Success();
    result.output = std::move(output);
    return result;
}

}  // namespace brenloch
