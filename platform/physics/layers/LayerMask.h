#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace engine {

// A set of layers as bits (bit n for layer n), as queries take it. Scene fields give it as an integer, a
// layer name or a list of layer names.
struct LayerMask {
    int value = 0;

    constexpr LayerMask() = default;
    constexpr LayerMask(int bits) : value(bits) {}    // NOLINT(google-explicit-constructor)
    constexpr operator int() const { return value; }  // NOLINT(google-explicit-constructor)

    // The layer of that name in the current layer table; -1 when there is none.
    static int NameToLayer(std::string_view name);
    // The layer's name; empty when it has none.
    static std::string LayerToName(int layer);
    // The mask of the named layers; unknown names add nothing.
    static int GetMask(std::span<const std::string> names);
    static int GetMask(std::initializer_list<std::string_view> names);
};

}  // namespace engine
