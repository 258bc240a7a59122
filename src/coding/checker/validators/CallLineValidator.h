#pragma once

#include "src/coding/checker/validators/LineValidator.h"

namespace brenloch {

// The call statement, written with brackets: no forbidden text, and brackets only in pairs.
class CallLineValidator : public LineValidator {
public:
    CallLineValidator();
};

}  // namespace brenloch
