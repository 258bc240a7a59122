#pragma once

#include "src/coding/checker/validators/LineValidator.h"

namespace brenloch {

// The argument statement, in either of its two forms: one argument that is not a constant word.
class ArgLineValidator : public LineValidator {
public:
    ArgLineValidator();
};

}  // namespace brenloch
