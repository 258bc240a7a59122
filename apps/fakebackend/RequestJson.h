#pragma once

#include <string_view>

#include "src/foundation/save/records/JsonRecord.h"

namespace brenloch::test {

// A request body as JSON, or a discarded value when it is not JSON or nests deeper than JSON from
// outside may (so a hostile body cannot exhaust the stack when it is parsed, logged or freed).
Json ParseRequestJson(std::string_view body);

}  // namespace brenloch::test
