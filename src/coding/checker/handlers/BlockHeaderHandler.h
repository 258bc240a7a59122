#pragma once

#include "src/coding/checker/handlers/StatementHandler.h"

namespace brenloch {

// The block validator's counted block header.
class BlockHeaderHandler : public StatementHandler {
public:
    BlockHeaderHandler();
    bool OpensBlock() const override { return true; }
};

}  // namespace brenloch
