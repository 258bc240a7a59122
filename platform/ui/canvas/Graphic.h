#pragma once

#include "platform/core/math/Color.h"
#include "platform/core/math/Vector2.h"
#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/reflect/Reflected.h"

namespace engine {

class Canvas;
class RectTransform;
class Texture;
class VertexHelper;

// Base of everything drawn on a canvas: a colour, and whether pointer rays stop at it.
class Graphic : public MonoBehaviour {
public:
    ENGINE_REFLECTED(Graphic);

    void Awake() override;

    const Color& color() const { return color_; }
    void SetColor(const Color& color) { color_ = color; }
    bool raycastTarget() const { return raycastTarget_; }

    // Fades the colour the graphic is drawn in (its colour times this tint) from the present tint to
    // `target` over `duration` seconds of unscaled time, or of game time when ignoreTimeScale is false.
    // Without useAlpha the tint's alpha stays as it is.
    void CrossFadeColor(const Color& target, float duration, bool ignoreTimeScale, bool useAlpha);
    // The tint at this moment of the fade; white when no fade was asked.
    Color crossFadeTint() const;
    void SetRaycastTarget(bool target) { raycastTarget_ = target; }

    // The nearest canvas at or above this graphic; nullptr outside any canvas.
    Canvas* canvas() const;
    RectTransform* rectTransform() const;

    // Whether a screen point hits this graphic: it lies inside the rectangle, every canvas group above
    // lets rays through and every raycast filter above (a mask) lets the point through.
    virtual bool Raycast(const Vector2& screenPoint) const;

    // Fills `mesh` (cleared first) with this graphic's triangles in its rect transform's space: here its
    // rect in its colour.
    virtual void OnPopulateMesh(VertexHelper& mesh) const;
    // The texture the mesh is drawn with; nullptr for the built-in white.
    virtual const Texture* mainTexture() const { return nullptr; }

private:
    Color color_ = Color::white();
    bool raycastTarget_ = true;
    struct Fade {
        Color from = Color::white();
        Color to = Color::white();
        double start = 0.0;
        float duration = 0.0f;
        bool unscaled = true;
    };
    Fade fade_;
};

}  // namespace engine
