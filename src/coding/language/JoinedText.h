#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

namespace brenloch {

namespace joined_text_detail {

template <const std::string_view&... Parts>
constexpr auto JoinParts() {
    std::array<char, (std::size_t{0} + ... + Parts.size())> joined{};
    auto end = joined.begin();
    ((end = std::copy(Parts.begin(), Parts.end(), end)), ...);
    return joined;
}

template <const std::string_view&... Parts>
inline constexpr auto kJoinedChars = JoinParts<Parts...>();

}  // namespace joined_text_detail

// The named texts one after another, joined when the program is compiled, so that a text made of other
// constants is a constant itself and each part is written once.
template <const std::string_view&... Parts>
inline constexpr std::string_view JoinedText{joined_text_detail::kJoinedChars<Parts...>.data(),
                                             joined_text_detail::kJoinedChars<Parts...>.size()};

}  // namespace brenloch
