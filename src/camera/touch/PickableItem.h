#pragma once

#include "platform/core/math/Vector2.h"
#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"
#include "src/camera/touch/CachedBehaviour.h"

namespace brenloch {

class TouchCameraController;

// Marks an object with a collider (3D or 2D) as one the picking controller may pick and drag, and
// makes sure the scene's touch camera carries a picking controller.
class PickableItem : public CachedBehaviour {
public:
    ENGINE_REFLECTED(PickableItem);

    // Added to the picking controller's grid offset when this item snaps.
    engine::Vector2 snapOffset;

    // The transform that picking moves.
    engine::Transform& target() { return cachedTransform(); }

    // The touch camera every item shares; found on the first item's awake.
    static TouchCameraController* sharedCamera();

protected:
    void Awake() override;
};

}  // namespace brenloch
