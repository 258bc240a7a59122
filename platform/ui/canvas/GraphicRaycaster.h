#pragma once

#include <vector>

#include "platform/core/object/Behaviour.h"
#include "platform/core/reflect/Reflected.h"
#include "platform/ui/events/PointerEventData.h"
#include "platform/ui/events/RaycastResult.h"

namespace engine {

class Canvas;
class Graphic;

// Finds the graphics of its canvas under a pointer. A graphic is hit when it is running, a raycast
// target, drawn (no disabled canvas above it), its rectangle contains the point and its canvas groups
// let rays through. Graphics of a nested canvas are hit only by that canvas's own raycaster.
//
// Blocking objects and the blocking mask name the physics layers that stop rays in front of a canvas
// seen through a camera; canvases are not yet placed through their camera and there is no physics, so
// they stop nothing yet.
class GraphicRaycaster : public Behaviour {
public:
    ENGINE_REFLECTED(GraphicRaycaster);

    enum class BlockingObjects { None = 0, TwoD = 1, ThreeD = 2, All = 3 };

    // Whether graphics turned away from the viewer are skipped.
    bool ignoreReversedGraphics() const { return ignoreReversedGraphics_; }
    void SetIgnoreReversedGraphics(bool ignore) { ignoreReversedGraphics_ = ignore; }
    BlockingObjects blockingObjects() const { return blockingObjects_; }
    void SetBlockingObjects(BlockingObjects blocking) { blockingObjects_ = blocking; }
    int blockingMask() const { return blockingMask_; }
    void SetBlockingMask(int mask) { blockingMask_ = mask; }

    Canvas* canvas() const;

    // Appends the hits, topmost first.
    void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) const;

protected:
    void EngineEnabled() override;
    void EngineDisabled() override;

private:
    bool Faces(const Graphic& graphic) const;

    bool ignoreReversedGraphics_ = true;
    BlockingObjects blockingObjects_ = BlockingObjects::None;
    int blockingMask_ = -1;
};

}  // namespace engine
