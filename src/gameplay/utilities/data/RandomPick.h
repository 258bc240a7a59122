#pragma once

#include <vector>

#include "platform/core/math/Random.h"
#include "platform/core/object/Ref.h"

namespace brenloch {

// One entry drawn at random (Random.Range over the count), or none from an empty list.
template <class T>
engine::Ref<T> RandomPick(const std::vector<engine::Ref<T>>& entries) {
    if (entries.empty())
        return {};
    return entries[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(entries.size())))];
}

}  // namespace brenloch
