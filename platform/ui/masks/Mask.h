#pragma once

#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/reflect/Reflected.h"
#include "platform/ui/canvas/ICanvasRaycastFilter.h"

namespace engine {

class Graphic;
class RectTransform;

// Cuts the graphics under its game object to the shape of the graphic beside it (through the stencil
// buffer, so a sprite's transparent parts cut too); the graphic itself shows only while showMaskGraphic
// is set. Pointer rays outside its rectangle do not reach the graphics under it.
class Mask : public MonoBehaviour, public ICanvasRaycastFilter {
public:
    ENGINE_REFLECTED(Mask);

    void Awake() override;

    bool showMaskGraphic() const { return showMaskGraphic_; }
    void SetShowMaskGraphic(bool show) { showMaskGraphic_ = show; }
    // The graphic on its own game object; nullptr when there is none.
    Graphic* graphic() const;
    RectTransform& rectTransform() const;
    // Whether it cuts: active and enabled, with a graphic.
    bool MaskEnabled() const;

    bool IsRaycastLocationValid(const Vector2& screenPoint) const override;

private:
    bool showMaskGraphic_ = true;
};

}  // namespace engine
