#pragma once

#include "src/coding/checker/handlers/StatementHandler.h"

namespace brenloch {

// The block validator's value statement: a constant word or an expression.
class ValueStatementHandler : public StatementHandler {
public:
    ValueStatementHandler();
};

}  // namespace brenloch
