#pragma once

#include <string_view>

namespace brenloch {

// A number read back from the player preferences, held to the range the control that sets it offers:
// the preferences are a file anyone can edit. One beyond the range is clamped to it, one that is no
// number at all (not finite) is refused for `fallback`; either says so in one warning naming the key.
float StoredNumber(std::string_view key, float stored, float lowest, float highest, float fallback);

}  // namespace brenloch
