#pragma once

#include <string>

#include "platform/core/object/Behaviour.h"
#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"
#include "platform/render/camera/Camera.h"

namespace engine {

class RectTransform;

// Where a canvas is drawn, with the engine's numeric values.
enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

// Extra vertex data a canvas passes to its shaders (flags).
enum class AdditionalCanvasShaderChannels {
    None = 0,
    TexCoord1 = 1,
    TexCoord2 = 2,
    TexCoord3 = 4,
    Normal = 8,
    Tangent = 16
};

constexpr AdditionalCanvasShaderChannels operator|(AdditionalCanvasShaderChannels a,
                                                   AdditionalCanvasShaderChannels b) {
    return static_cast<AdditionalCanvasShaderChannels>(static_cast<int>(a) | static_cast<int>(b));
}

// The area UI graphics are drawn on. A root canvas (no canvas above it) in screen space covers the
// screen: its rectangle is the screen size divided by the scale factor, scaled back up, so world units
// under it are screen pixels. A nested canvas takes render mode and scale factor from the root; it sorts
// with the root unless it overrides sorting.
//
// A screen-space-camera canvas covers its camera's rect on the screen, in screen pixels as an overlay
// canvas does (so pointer rays hit it alike), and is drawn by that camera at its plane distance, in
// depth with the camera's scene; without a camera it is an overlay canvas. World-space canvases are not
// hit by pointer rays yet.
class Canvas : public Behaviour {
public:
    ENGINE_REFLECTED(Canvas);

    // Lays out every root screen-space canvas now (the UI update does it once per frame).
    static void ForceUpdateCanvases();

    RectTransform& rectTransform() const;

    RenderMode renderMode() const;
    void SetRenderMode(RenderMode mode);
    bool isRootCanvas() const;
    // The top canvas of this one's hierarchy (itself for a root canvas).
    Canvas& rootCanvas();
    const Canvas& rootCanvas() const;

    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    bool overrideSorting() const { return overrideSorting_; }
    void SetOverrideSorting(bool override) { overrideSorting_ = override; }
    // The order this canvas is drawn and hit in: its own on a root or overriding canvas, else the root's.
    int effectiveSortingOrder() const;
    const std::string& sortingLayerName() const { return sortingLayerName_; }
    void SetSortingLayerName(std::string name) { sortingLayerName_ = std::move(name); }
    int sortingLayerID() const { return sortingLayerID_; }
    void SetSortingLayerID(int id) { sortingLayerID_ = id; }

    float planeDistance() const { return planeDistance_; }
    void SetPlaneDistance(float distance) { planeDistance_ = distance; }
    // A nested canvas reports its root's; setting it on a nested canvas has no effect.
    float scaleFactor() const;
    void SetScaleFactor(float factor);
    float referencePixelsPerUnit() const { return referencePixelsPerUnit_; }
    void SetReferencePixelsPerUnit(float pixels) { referencePixelsPerUnit_ = pixels; }
    // The camera of a screen-space-camera or world-space canvas.
    const Ref<Camera>& worldCamera() const { return worldCamera_; }
    void SetWorldCamera(Ref<Camera> camera) { worldCamera_ = std::move(camera); }
    AdditionalCanvasShaderChannels additionalShaderChannels() const { return shaderChannels_; }
    void SetAdditionalShaderChannels(AdditionalCanvasShaderChannels channels) { shaderChannels_ = channels; }

protected:
    void EngineAwake() override;
    void EngineEnabled() override;
    void EngineDisabled() override;

private:
    Canvas* parentCanvas() const;
    // Fits a root screen-space canvas over the screen, or over its camera's rect.
    void CoverScreen();
    // That part of the screen, in pixels.
    Rect CoveredPixels() const;

    RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
    int sortingOrder_ = 0;
    bool overrideSorting_ = false;
    std::string sortingLayerName_ = "Default";
    int sortingLayerID_ = 0;
    float planeDistance_ = 100.0f;
    float scaleFactor_ = 1.0f;
    float referencePixelsPerUnit_ = 100.0f;
    Ref<Camera> worldCamera_;
    AdditionalCanvasShaderChannels shaderChannels_ = AdditionalCanvasShaderChannels::None;
};

}  // namespace engine
