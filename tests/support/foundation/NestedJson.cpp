/*
 * Nests by parsing text, so the parser itself meets the depth; `levels` must not be negative, and
 * 0 gives a bare 1.
 */
#include "tests/support/foundation/NestedJson.h"

#include <string>

namespace brenloch::test {

Json NestedArray(int levels) {
    const auto count = static_cast<std::size_t>(levels);
    return Json::parse(std::string(count, '[') + "1" + std::string(count, ']'));
}

}  // namespace brenloch::test
