#pragma once

#include <optional>
#include <string_view>

namespace brenloch::apps {

// A TCP port as a command line gives it: decimal digits alone, from 0 to 65535 (no sign, no spaces);
// none for any other text.
std::optional<int> PortNumber(std::string_view text);

}  // namespace brenloch::apps
