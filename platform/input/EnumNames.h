#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace engine::detail {

// Name lookups for small enums numbered from 0 in the order of their name table.
template <typename Enum, std::size_t Count>
std::string_view NameOf(const std::array<std::string_view, Count>& names, Enum value) {
    const auto index = static_cast<std::size_t>(value);
    return index < Count ? names[index] : std::string_view{};
}

template <typename Enum, std::size_t Count>
std::optional<Enum> FromName(const std::array<std::string_view, Count>& names, std::string_view name,
                             std::size_t first = 0) {
    for (std::size_t index = first; index < Count; ++index) {
        if (names[index] == name) {
            return static_cast<Enum>(index);
        }
    }
    return std::nullopt;
}

}  // namespace engine::detail
