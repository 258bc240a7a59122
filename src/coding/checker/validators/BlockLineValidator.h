#pragma once

#include "src/coding/checker/validators/LineValidator.h"

namespace brenloch {

// A counted block header: its count must be a whole number of at least one.
class BlockLineValidator : public LineValidator {
public:
    BlockLineValidator();
};

}  // namespace brenloch
