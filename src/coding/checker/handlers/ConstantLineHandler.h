#pragma once

#include "src/coding/checker/handlers/StatementHandler.h"

namespace brenloch {

// Lines that begin with a constant word, which are no statement.
class ConstantLineHandler : public StatementHandler {
public:
    ConstantLineHandler();
};

}  // namespace brenloch
