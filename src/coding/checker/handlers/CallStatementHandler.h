#pragma once

#include "src/coding/checker/handlers/StatementHandler.h"

namespace brenloch {

// The block validator's call statement: brackets in pairs with nothing between them.
class CallStatementHandler : public StatementHandler {
public:
    CallStatementHandler();
};

}  // namespace brenloch
