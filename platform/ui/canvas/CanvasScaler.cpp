/*
 * Turns the screen's size, its DPI or fixed settings into two numbers on the canvas beside the
 * scaler: its scale factor and its reference pixels per unit. Handle does this from the stored
 * settings, while the setters store a value and leave the canvas alone until Handle next runs.
 * Enabling registers the scaler and applies the scale at once; disabling unregisters it and puts
 * neutral values back.
 */
#include "platform/ui/canvas/CanvasScaler.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "platform/core/app/Screen.h"
#include "platform/core/math/Mathf.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/reflect/EnumName.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/ui/UiUpdate.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/events/ActiveList.h"

namespace engine {

inline constexpr EnumName<CanvasScaler::ScaleMode> kScaleModeNames[] = {
    {CanvasScaler::ScaleMode::ConstantPixelSize, "ConstantPixelSize"},
    {CanvasScaler::ScaleMode::ScaleWithScreenSize, "ScaleWithScreenSize"},
    {CanvasScaler::ScaleMode::ConstantPhysicalSize, "ConstantPhysicalSize"}};
// The unnamed argument is there to pick the overload by enum type; its value is not read.
constexpr std::span<const EnumName<CanvasScaler::ScaleMode>> EnumNames(CanvasScaler::ScaleMode) {
    return kScaleModeNames;
}
inline constexpr EnumName<CanvasScaler::ScreenMatchMode> kScreenMatchModeNames[] = {
    {CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, "MatchWidthOrHeight"},
    {CanvasScaler::ScreenMatchMode::Expand, "Expand"},
    {CanvasScaler::ScreenMatchMode::Shrink, "Shrink"}};
constexpr std::span<const EnumName<CanvasScaler::ScreenMatchMode>> EnumNames(CanvasScaler::ScreenMatchMode) {
    return kScreenMatchModeNames;
}
inline constexpr EnumName<CanvasScaler::Unit> kUnitNames[] = {
    {CanvasScaler::Unit::Centimeters, "Centimeters"},
    {CanvasScaler::Unit::Millimeters, "Millimeters"},
    {CanvasScaler::Unit::Inches, "Inches"},
    {CanvasScaler::Unit::Points, "Points"},
    {CanvasScaler::Unit::Picas, "Picas"}};
constexpr std::span<const EnumName<CanvasScaler::Unit>> EnumNames(CanvasScaler::Unit) {
    return kUnitNames;
}

void CanvasScaler::Reflect(TypeBuilder<CanvasScaler>& type) {
    // Properties are bound to the setters, not the fields, so a value written through reflection
    // meets the same limits as one set from code.
    type.Property("uiScaleMode", &CanvasScaler::uiScaleMode, &CanvasScaler::SetUiScaleMode)
        .Property("referencePixelsPerUnit", &CanvasScaler::referencePixelsPerUnit,
                  &CanvasScaler::SetReferencePixelsPerUnit)
        .Property("scaleFactor", &CanvasScaler::scaleFactor, &CanvasScaler::SetScaleFactor)
        .Property("referenceResolution", &CanvasScaler::referenceResolution,
                  &CanvasScaler::SetReferenceResolution)
        .Property("screenMatchMode", &CanvasScaler::screenMatchMode, &CanvasScaler::SetScreenMatchMode)
        .Property("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight,
                  &CanvasScaler::SetMatchWidthOrHeight)
        .Property("physicalUnit", &CanvasScaler::physicalUnit, &CanvasScaler::SetPhysicalUnit)
        .Property("fallbackScreenDPI", &CanvasScaler::fallbackScreenDPI, &CanvasScaler::SetFallbackScreenDPI)
        .Property("defaultSpriteDPI", &CanvasScaler::defaultSpriteDPI, &CanvasScaler::SetDefaultSpriteDPI)
        .Property("dynamicPixelsPerUnit", &CanvasScaler::dynamicPixelsPerUnit,
                  &CanvasScaler::SetDynamicPixelsPerUnit);
}
ENGINE_REFLECTION(CanvasScaler);
namespace {

constexpr float kDefaultPixelsPerUnit = 100.0f;

// A reference side of zero or less yields 1, which avoids the division and leaves that axis
// unscaled.
float Ratio(float screen, float reference) {
    return reference > 0.0f ? screen / reference : 1.0f;
}

}  // namespace

void CanvasScaler::SetScaleFactor(float factor) {
    // With the limit as first argument, std::max also turns a NaN factor into 0.01.
    scaleFactor_ = std::max(0.01f, factor);
}

void CanvasScaler::SetMatchWidthOrHeight(float match) {
    matchWidthOrHeight_ = Mathf::Clamp01(match);
}

void CanvasScaler::SetDefaultSpriteDPI(float dpi) {
    // Handle divides by this value, so the floor of 1 keeps that division from meeting zero.
    defaultSpriteDPI_ = std::max(1.0f, dpi);
}

void CanvasScaler::Handle() {
    auto canvas = GetComponent<Canvas>();
    // Nested canvases are left untouched here, so a scaler placed on one has no effect while it
    // stays nested.
    if (canvas == nullptr || !canvas->isRootCanvas())
        return;
    if (canvas->renderMode() == RenderMode::WorldSpace) {
        canvas->SetScaleFactor(dynamicPixelsPerUnit_);
        canvas->SetReferencePixelsPerUnit(referencePixelsPerUnit_);
        return;
    }
    switch (uiScaleMode_) {
        case ScaleMode::ConstantPixelSize:
            canvas->SetScaleFactor(scaleFactor_);
            canvas->SetReferencePixelsPerUnit(referencePixelsPerUnit_);
            break;
        case ScaleMode::ScaleWithScreenSize:
            canvas->SetScaleFactor(ScreenSizeScale());
            canvas->SetReferencePixelsPerUnit(referencePixelsPerUnit_);
            break;
        case ScaleMode::ConstantPhysicalSize: {
            // A DPI of zero or less counts as unknown and is replaced by the fallback.
            const float dpi = Screen::dpi() > 0.0f ? Screen::dpi() : fallbackScreenDPI_;
            const float unitsPerInch = PhysicalUnitsPerInch();
            // At 96 DPI with points, 96 / 72 gives about 1.33 pixels per canvas unit, so one unit
            // measures one point on the screen.
            canvas->SetScaleFactor(dpi / unitsPerInch);
            // Restates the reference in the physical unit: 100 pixels per unit with points and a
            // sprite DPI of 96 becomes 100 * 72 / 96 = 75.
            canvas->SetReferencePixelsPerUnit(referencePixelsPerUnit_ * unitsPerInch / defaultSpriteDPI_);
            break;
        }
    }
}

void CanvasScaler::EngineEnabled() {
    ActiveList<CanvasScaler>::Add(*this);
    UiUpdate::EnsureRunning();
    // Applied here as well, so the canvas does not wait for the next UI update to get its scale.
    Handle();
}

void CanvasScaler::EngineDisabled() {
    ActiveList<CanvasScaler>::Remove(*this);
    if (auto canvas = GetComponent<Canvas>()) {
        canvas->SetScaleFactor(1.0f);
        canvas->SetReferencePixelsPerUnit(kDefaultPixelsPerUnit);
    }
}

float CanvasScaler::ScreenSizeScale() const {
    // For a 1600x300 screen and an 800x600 reference the ratios are 2 and 0.5: Expand returns 0.5,
    // Shrink returns 2.
    const float widthRatio = Ratio(static_cast<float>(Screen::width()), referenceResolution_.x);
    const float heightRatio = Ratio(static_cast<float>(Screen::height()), referenceResolution_.y);
    switch (screenMatchMode_) {
        case ScreenMatchMode::Expand:
            return std::min(widthRatio, heightRatio);
        case ScreenMatchMode::Shrink:
            return std::max(widthRatio, heightRatio);
        case ScreenMatchMode::MatchWidthOrHeight:
            break;
    }
    // Blending logarithms makes doubling and halving cancel out. Ratios 2 and 0.5 have logs 1 and
    // -1, so a match of 0.5 gives 2^0 = 1, where a plain average would give 1.25.
    const float logWidth = std::log2(widthRatio);
    const float logHeight = std::log2(heightRatio);
    return std::exp2(Mathf::LerpUnclamped(logWidth, logHeight, matchWidthOrHeight_));
}

float CanvasScaler::PhysicalUnitsPerInch() const {
    switch (physicalUnit_) {
        case Unit::Centimeters:
            return 2.54f;
        case Unit::Millimeters:
            return 25.4f;
        case Unit::Inches:
            return 1.0f;
        case Unit::Points:
            return 72.0f;
        case Unit::Picas:
            return 6.0f;
    }
    // Reached when the stored value is none of the enumerators; it then counts as inches.
    return 1.0f;
}

}  // namespace engine
