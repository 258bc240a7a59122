/*
 * Looks layers up in the current layer table and combines named ones into a bit mask.
 */
#include "platform/physics/layers/LayerMask.h"

#include "platform/physics/layers/LayerTable.h"

namespace engine {
namespace {

// A template so that both GetMask overloads share it. Layers 0 and 3 give 1 | 8 = 9, and a
// repeated name sets the same bit again.
template <class Names>
int MaskOf(const Names& names) {
    int mask = 0;
    for (const auto& name : names) {
        const int layer = LayerMask::NameToLayer(name);
        if (layer >= 0)
            mask |= 1 << layer;
    }
    return mask;
}

}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
    return LayerTable::current().LayerOf(name);
}

std::string LayerMask::LayerToName(int layer) {
    return LayerTable::current().NameOf(layer);
}

int LayerMask::GetMask(std::span<const std::string> names) {
    return MaskOf(names);
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    return MaskOf(names);
}

}  // namespace engine
