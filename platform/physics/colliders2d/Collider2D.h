#pragma once

#include <memory>

#include "platform/core/math/Vector2.h"
#include "platform/core/object/Behaviour.h"
#include "platform/core/reflect/Reflected.h"

class b2Shape;

namespace engine {

// A flat shape in its object's XY plane that the 2D ray casts see while it is enabled on an active
// game object. It is placed at the object's x and y, turned by its rotation about z and stretched by
// its x and y scale; the offset moves it within the object's own plane.
class Collider2D : public Behaviour {
public:
    ENGINE_REFLECTED(Collider2D);

    const Vector2& offset() const { return offset_; }
    void SetOffset(const Vector2& offset) { offset_ = offset; }

    // The shape in the object's own plane (offset and scale applied, rotation not), for the 2D world.
    virtual std::unique_ptr<b2Shape> CreateShape() const = 0;

protected:
    Collider2D() = default;

    // The object's x and y scale, absolute and never quite zero, so every shape keeps an area.
    Vector2 planeScale() const;

private:
    void EngineEnabled() override;
    void EngineDisabled() override;

    Vector2 offset_;
};

}  // namespace engine
