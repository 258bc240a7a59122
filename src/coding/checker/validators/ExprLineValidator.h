#pragma once

#include "src/coding/checker/validators/LineValidator.h"

namespace brenloch {

// The expression statement: its argument must have the shape of an arithmetic expression.
class ExprLineValidator : public LineValidator {
public:
    ExprLineValidator();
};

}  // namespace brenloch
