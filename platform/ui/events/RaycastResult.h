#pragma once

#include "platform/core/math/Vector2.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/object/Ref.h"

namespace engine {

class GraphicRaycaster;

// One object a pointer ray hit, with what orders it among the others.
struct RaycastResult {
    Ref<GameObject> gameObject;
    const GraphicRaycaster* module = nullptr;
    float distance = 0.0f;
    // Position in the list of results as the raycasters added them.
    int index = 0;
    // Draw order within its root canvas; higher is drawn later, on top.
    int depth = 0;
    int sortingLayer = 0;
    int sortingOrder = 0;
    Vector2 screenPosition;

    bool isValid() const { return module != nullptr && gameObject != nullptr; }
};

}  // namespace engine
