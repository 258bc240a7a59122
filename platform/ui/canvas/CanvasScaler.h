#pragma once

#include "platform/core/math/Vector2.h"
#include "platform/core/object/Behaviour.h"
#include "platform/core/reflect/Reflected.h"

namespace engine {

// Sets the scale factor of the root canvas on its game object, once per frame, from the screen.
// - ConstantPixelSize: the configured scale factor.
// - ScaleWithScreenSize: the screen against the reference resolution; MatchWidthOrHeight blends the
//   width and height ratios in log space (0 = width only, 1 = height only), Expand takes the smaller
//   ratio, Shrink the larger.
// - ConstantPhysicalSize: the screen's DPI (the fallback DPI when unknown) over the physical unit.
// A world-space canvas gets the dynamic pixels per unit instead.
class CanvasScaler : public Behaviour {
public:
    ENGINE_REFLECTED(CanvasScaler);

    enum class ScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1, ConstantPhysicalSize = 2 };
    enum class ScreenMatchMode { MatchWidthOrHeight = 0, Expand = 1, Shrink = 2 };
    enum class Unit { Centimeters = 0, Millimeters = 1, Inches = 2, Points = 3, Picas = 4 };

    ScaleMode uiScaleMode() const { return uiScaleMode_; }
    void SetUiScaleMode(ScaleMode mode) { uiScaleMode_ = mode; }
    float referencePixelsPerUnit() const { return referencePixelsPerUnit_; }
    void SetReferencePixelsPerUnit(float pixels) { referencePixelsPerUnit_ = pixels; }
    float scaleFactor() const { return scaleFactor_; }
    // At least 0.01.
    void SetScaleFactor(float factor);
    Vector2 referenceResolution() const { return referenceResolution_; }
    void SetReferenceResolution(const Vector2& resolution) { referenceResolution_ = resolution; }
    ScreenMatchMode screenMatchMode() const { return screenMatchMode_; }
    void SetScreenMatchMode(ScreenMatchMode mode) { screenMatchMode_ = mode; }
    float matchWidthOrHeight() const { return matchWidthOrHeight_; }
    // Clamped to [0, 1].
    void SetMatchWidthOrHeight(float match);
    Unit physicalUnit() const { return physicalUnit_; }
    void SetPhysicalUnit(Unit unit) { physicalUnit_ = unit; }
    float fallbackScreenDPI() const { return fallbackScreenDPI_; }
    void SetFallbackScreenDPI(float dpi) { fallbackScreenDPI_ = dpi; }
    float defaultSpriteDPI() const { return defaultSpriteDPI_; }
    // At least 1.
    void SetDefaultSpriteDPI(float dpi);
    float dynamicPixelsPerUnit() const { return dynamicPixelsPerUnit_; }
    void SetDynamicPixelsPerUnit(float pixels) { dynamicPixelsPerUnit_ = pixels; }

    // Applies the scale to the canvas now (the UI update calls it every frame).
    void Handle();

protected:
    void EngineEnabled() override;
    // Gives the canvas back its unscaled size.
    void EngineDisabled() override;

private:
    float ScreenSizeScale() const;
    float PhysicalUnitsPerInch() const;

    ScaleMode uiScaleMode_ = ScaleMode::ConstantPixelSize;
    float referencePixelsPerUnit_ = 100.0f;
    float scaleFactor_ = 1.0f;
    Vector2 referenceResolution_{800.0f, 600.0f};
    ScreenMatchMode screenMatchMode_ = ScreenMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight_ = 0.0f;
    Unit physicalUnit_ = Unit::Points;
    float fallbackScreenDPI_ = 96.0f;
    float defaultSpriteDPI_ = 96.0f;
    float dynamicPixelsPerUnit_ = 1.0f;
};

}  // namespace engine
