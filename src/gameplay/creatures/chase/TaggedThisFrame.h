#pragma once

#include <string_view>
#include <vector>

#include "platform/core/object/GameObject.h"
#include "platform/core/object/Ref.h"

namespace brenloch {

// The game objects of a tag, searched once a frame however many ask: every chaser of a level collects
// its candidates in the same frames after the level starts, and the search goes through every object.
// An object tagged later in the frame than the first search is found from the next frame on.
class TaggedThisFrame {
public:
    static const std::vector<engine::Ref<engine::GameObject>>& Find(std::string_view tag);
};

}  // namespace brenloch
