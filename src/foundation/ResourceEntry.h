#pragma once

#include "foundation/ResourceRecord.h"

namespace brenloch {

// One resource of the resource bank, configured in the scene; its record is the saved amount.
struct ResourceEntry {
    ResourceRecord record;
    float startingAmount = 0.0f;
};

}  // namespace brenloch
