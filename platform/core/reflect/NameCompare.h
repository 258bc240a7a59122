#pragma once

#include <algorithm>
#include <cctype>
#include <string_view>

namespace engine {

// Whether two member or type names are equal ignoring ASCII case (names are ASCII identifiers).
inline bool SameNameIgnoringCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

}  // namespace engine
