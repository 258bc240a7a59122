#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "src/coding/checker/ValidationResult.h"

namespace brenloch {

// The step both checkers take after a statement's form passed: a calculation or value statement whose
// argument is a calculation is written again with the answer (`compute 2*3` becomes `compute 6`).
// Each checker brings its own way of working a calculation out.
class ArithmeticStep {
public:
    // The answer to a calculation, or the message that says why there is none.
    struct Answer {
        std::optional<double> value;
        std::string_view problem;
    };
    using Calculate = Answer (*)(std::string_view calculation);

    // The statement with its calculation replaced by the answer; a statement without a calculation
    // comes back unchanged. A calculation without an answer sets `failure` (line `lineNumber`, the
    // given line text) and also gives back the statement unchanged.
    static std::string Apply(std::string_view statement, Calculate calculate, int lineNumber,
                             std::string_view lineText, std::optional<ValidationResult>& failure);
};

}  // namespace brenloch
