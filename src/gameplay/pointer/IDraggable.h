#pragma once

#include "platform/core/math/Vector3.h"

namespace brenloch {

// A scene object the pointer can pick and drag (see PointerDrag). Positions are world positions on the
// drag plane, the grab offset already added where noted.
class IDraggable {
public:
    // The drag starts at this point on the drag plane.
    virtual void BeginDrag(const engine::Vector3& point) = 0;
    // The object's new position.
    virtual void DragTo(const engine::Vector3& position) = 0;
    // The final position.
    virtual void EndDrag(const engine::Vector3& position) = 0;

protected:
    ~IDraggable() = default;
};

}  // namespace brenloch
