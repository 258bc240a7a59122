#pragma once

#include <string_view>
#include <vector>

#include "platform/core/object/Ref.h"

namespace engine {
class GameObject;
}

namespace brenloch {

// Walks of the object hierarchy shared by the hierarchy and slot actions.
class Hierarchy {
public:
    // The object's direct children, in order.
    static std::vector<engine::GameObject*> Children(const engine::GameObject& object);
    // The object's direct children that carry `tag`, in order.
    static std::vector<engine::Ref<engine::GameObject>> TaggedChildren(const engine::GameObject& object,
                                                                       std::string_view tag);
    // The objects below `object` (inactive ones included, depth first) whose tag is `tag`; the object
    // itself comes first when `includeSelf` and it carries the tag.
    static std::vector<engine::Ref<engine::GameObject>> TaggedBelow(const engine::GameObject& object,
                                                                    std::string_view tag, bool includeSelf);
};

}  // namespace brenloch
