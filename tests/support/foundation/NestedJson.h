#pragma once

#include "src/foundation/save/records/JsonRecord.h"

namespace brenloch::test {

// A number inside `levels` nested arrays: [[[1]]] for 3.
Json NestedArray(int levels);

}  // namespace brenloch::test
