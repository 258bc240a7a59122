#pragma once

#include "src/coding/checker/validators/LineValidator.h"

namespace brenloch {

// The count statement: a whole-number argument; its variant form is always refused.
class CountLineValidator : public LineValidator {
public:
    CountLineValidator();
};

}  // namespace brenloch
