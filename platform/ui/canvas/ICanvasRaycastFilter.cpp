/*
 * Walks from a transform to the root and asks each raycast filter it meets about the point,
 * stopping at the first refusal. A canvas that overrides sorting ends the walk with approval.
 */
#include "platform/ui/canvas/ICanvasRaycastFilter.h"

#include "platform/core/object/GameObject.h"
#include "platform/core/object/Transform.h"
#include "platform/ui/canvas/Canvas.h"

namespace engine {

bool ICanvasRaycastFilter::FiltersAllow(const Transform& from, const Vector2& screenPoint) {
    for (const Transform* at = &from; at != nullptr; at = at->parent()) {
        bool sortingCanvas = false;
        for (const auto& component : at->gameObject().components()) {
            if (const auto* filter = dynamic_cast<const ICanvasRaycastFilter*>(component.get())) {
                if (!filter->IsRaycastLocationValid(screenPoint))
                    return false;
            }
            const auto* canvas = dynamic_cast<const Canvas*>(component.get());
            // Noted rather than acted on, so filters listed after the canvas on the same game
            // object still get their say.
            sortingCanvas = sortingCanvas || (canvas != nullptr && canvas->overrideSorting());
        }
        if (sortingCanvas)
            return true;
    }
    return true;
}

}  // namespace engine
