#pragma once

#include "src/coding/checker/handlers/StatementHandler.h"

namespace brenloch {

// The block validator's text statement: any argument.
class TextStatementHandler : public StatementHandler {
public:
    TextStatementHandler();
};

}  // namespace brenloch
