#pragma once

#include <filesystem>
#include <iosfwd>

#include "src/coding/checker/ValidationResult.h"

namespace brenloch {

// The block validator's console front end: validates the fixed program file of the working
// directory, prints the result and waits for one line of input (or the end of input).
class ValidatorConsole {
public:
    ValidatorConsole(std::istream& input, std::ostream& output);

    // True when the program file was there and passed.
    bool Run();
    void PrintResult(const ValidationResult& result);

private:
    std::istream& input_;
    std::ostream& output_;
};

}  // namespace brenloch
