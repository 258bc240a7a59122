#pragma once

#include <string_view>

namespace engine {

// The id animators use for parameter and state names: the CRC-32 of the text, as a signed 32-bit
// number. The same text always gives the same id, in every run.
int AnimatorStringToHash(std::string_view text);

}  // namespace engine
