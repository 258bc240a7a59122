#pragma once

#include "platform/core/math/Color.h"
#include "platform/core/math/Vector2.h"
#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/reflect/Reflected.h"

namespace engine {

class Canvas;
class RectTransform;

// Base of everything drawn on a canvas: a colour, and whether pointer rays stop at it.
class Graphic : public MonoBehaviour {
public:
    ENGINE_REFLECTED(Graphic);

    void Awake() override;

    const Color& color() const { return color_; }
    void SetColor(const Color& color) { color_ = color; }
    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool target) { raycastTarget_ = target; }

    // The nearest canvas at or above this graphic; nullptr outside any canvas.
    Canvas* canvas() const;
    RectTransform* rectTransform() const;

    // Whether a screen point hits this graphic: it lies inside the rectangle and every canvas group
    // above lets rays through.
    virtual bool Raycast(const Vector2& screenPoint) const;

private:
    Color color_ = Color::white();
    bool raycastTarget_ = true;
};

}  // namespace engine
