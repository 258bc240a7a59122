#pragma once

#include <string_view>

#include "platform/core/object/Object.h"
#include "platform/core/object/Ref.h"

namespace brenloch {

// The check before a component uses a reference its scene must set (a body, an animator, an agent, a
// mover): true when it is set; otherwise false, and an error naming the object and the field is logged
// the first time that object misses that field, so a callback that runs every frame logs it once and
// skips its work.
bool HasRequiredReference(bool present, const engine::Object& owner, std::string_view field);

template <class T>
bool HasRequiredReference(const engine::Ref<T>& reference, const engine::Object& owner,
                          std::string_view field) {
    return HasRequiredReference(reference != nullptr, owner, field);
}

}  // namespace brenloch
