#pragma once

#include <nlohmann/json.hpp>
#include <vector>

#include "platform/core/object/Ref.h"

namespace engine {

class GameObject;
class Object;

// Writes game objects and everything under them as a scene document (see SceneFileReader), the inverse of
// a load: Instantiate clones through it, and tools can save what they built.
class SceneWriter {
public:
    struct Written {
        nlohmann::json document;
        // The outside objects that references in the document name as {"external": n}.
        std::vector<Ref<Object>> externals;
    };

    static Written Write(const std::vector<const GameObject*>& roots);
};

}  // namespace engine
