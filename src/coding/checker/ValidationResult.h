#pragma once

#include <string>

namespace brenloch {

// The result of checking a program: ok, or the first problem with its 1-based line (0 for the
// program as a whole) and the text of that line; on success possibly the rewritten program.
struct ValidationResult {
    bool ok = false;
    std::string message;
    int line = 0;
    std::string lineText;
    std::string output;

    static ValidationResult Success();
    static ValidationResult Failure(std::string message, int line, std::string lineText);
    static ValidationResult SuccessWithOutput(std::string output);
};

}  // namespace brenloch
