#pragma once

#include "src/coding/checker/validators/LineValidator.h"

namespace brenloch {

// The value statement: a constant word, a number, an expression or another value, never a bare name.
class ValueLineValidator : public LineValidator {
public:
    ValueLineValidator();
};

}  // namespace brenloch
