#pragma once

#include <string_view>

#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/object/Ref.h"

namespace brenloch {

class TouchGestureReader;

// For a helper that needs the scene's gesture reader: takes it when `reader` is still empty and, when
// the scene has none, logs an error naming `owner` and disables it. Returns whether a reader is held.
bool TakeSceneReader(engine::MonoBehaviour& owner, std::string_view ownerName,
                     engine::Ref<TouchGestureReader>& reader);

}  // namespace brenloch
