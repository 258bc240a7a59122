#pragma once

#include "src/coding/checker/handlers/StatementHandler.h"

namespace brenloch {

// The block validator's expression statement: its argument must pass the block validator's expression test.
class ExprStatementHandler : public StatementHandler {
public:
    ExprStatementHandler();
};

}  // namespace brenloch
