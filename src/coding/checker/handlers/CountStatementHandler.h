#pragma once

#include "src/coding/checker/handlers/StatementHandler.h"

namespace brenloch {

// The block validator's count statement: a whole-number argument.
class CountStatementHandler : public StatementHandler {
public:
    CountStatementHandler();
};

}  // namespace brenloch
