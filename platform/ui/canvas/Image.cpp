/*
 * Builds the mesh of a sprite image and picks the texture it is drawn with. OnPopulateMesh works
 * out the rectangle and pixel density, then hands the drawing for the chosen type to
 * ImageGeometry. Mesh, texture and density all read overrideSprite(), so a swapped sprite changes
 * them together.
 */
#include "platform/ui/canvas/Image.h"

#include <algorithm>
#include <span>

#include "platform/core/math/Mathf.h"
#include "platform/core/reflect/EnumName.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/render/materials/Texture.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/canvas/ImageGeometry.h"
#include "platform/ui/canvas/RectTransform.h"
#include "platform/ui/canvas/VertexHelper.h"

namespace engine {

inline constexpr EnumName<Image::Type> kImageTypeNames[] = {{Image::Type::Simple, "Simple"},
                                                            {Image::Type::Sliced, "Sliced"},
                                                            {Image::Type::Tiled, "Tiled"},
                                                            {Image::Type::Filled, "Filled"}};
constexpr std::span<const EnumName<Image::Type>> EnumNames(Image::Type) {
    return kImageTypeNames;
}
inline constexpr EnumName<Image::FillMethod> kFillMethodNames[] = {
    {Image::FillMethod::Horizontal, "Horizontal"},
    {Image::FillMethod::Vertical, "Vertical"},
    {Image::FillMethod::Radial90, "Radial90"},
    {Image::FillMethod::Radial180, "Radial180"},
    {Image::FillMethod::Radial360, "Radial360"}};
constexpr std::span<const EnumName<Image::FillMethod>> EnumNames(Image::FillMethod) {
    return kFillMethodNames;
}

void Image::Reflect(TypeBuilder<Image>& type) {
    // The override sprite is not registered here, so reflection sees the assigned sprite and not a
    // temporary swap.
    type.Inherits<Graphic>()
        .Property("sprite", &Image::sprite, &Image::SetSprite)
        .Property("type", &Image::type, &Image::SetType)
        .Property("fillMethod", &Image::fillMethod, &Image::SetFillMethod)
        .Property("fillAmount", &Image::fillAmount, &Image::SetFillAmount)
        .Property("fillOrigin", &Image::fillOrigin, &Image::SetFillOrigin)
        .Property("fillClockwise", &Image::fillClockwise, &Image::SetFillClockwise)
        .Property("preserveAspect", &Image::preserveAspect, &Image::SetPreserveAspect)
        .Property("fillCenter", &Image::fillCenter, &Image::SetFillCenter)
        .Property("pixelsPerUnitMultiplier", &Image::pixelsPerUnitMultiplier,
                  &Image::SetPixelsPerUnitMultiplier);
}
ENGINE_REFLECTION(Image);

namespace {

// Keeps the multiplier above zero, so it cannot cancel the density that pixelsPerUnit() returns.
constexpr float kSmallestPixelsPerUnitMultiplier = 0.01f;

}  // namespace

void Image::SetFillAmount(float amount) {
    fillAmount_ = Mathf::Clamp01(amount);
}

void Image::SetPixelsPerUnitMultiplier(float multiplier) {
    pixelsPerUnitMultiplier_ = std::max(multiplier, kSmallestPixelsPerUnitMultiplier);
}

float Image::pixelsPerUnit() const {
    const Sprite* shown = overrideSprite().get();
    const float spritePixels = shown != nullptr ? shown->pixelsPerUnit() : Sprite::kDefaultPixelsPerUnit;
    const Canvas* on = canvas();
    const float reference = on != nullptr ? on->referencePixelsPerUnit() : Sprite::kDefaultPixelsPerUnit;
    // A sprite of 200 pixels per unit on a canvas with reference 100 and multiplier 1 gives 2. A
    // reference of zero or less is replaced by the default before dividing.
    return spritePixels / (reference > 0.0f ? reference : Sprite::kDefaultPixelsPerUnit) *
           pixelsPerUnitMultiplier_;
}

const Texture* Image::mainTexture() const {
    const Sprite* shown = overrideSprite().get();
    // Without a sprite this returns nullptr, which selects the built-in white texture.
    return shown != nullptr ? shown->texture().get() : nullptr;
}

void Image::OnPopulateMesh(VertexHelper& mesh) const {
    // Cleared before the early return, so an image without a rect transform ends up with an empty
    // mesh instead of old triangles.
    mesh.Clear();
    const RectTransform* area = rectTransform();
    if (area == nullptr)
        return;
    ImageGeometry geometry(mesh, overrideSprite().get(), color(), pixelsPerUnit());
    const Rect rect = area->rect();
    // The fitted rectangle is used by the simple and filled types; sliced and tiled images take
    // the full one whatever preserveAspect_ says. The pivot is passed along for placing the fitted
    // rectangle.
    const Rect shown = preserveAspect_ ? geometry.FitSprite(rect, area->pivot()) : rect;
    switch (type_) {
        case Type::Simple:
            geometry.AddSimple(shown);
            break;
        case Type::Sliced:
            geometry.AddSliced(rect, fillCenter_);
            break;
        case Type::Tiled:
            geometry.AddTiled(rect, fillCenter_);
            break;
        case Type::Filled:
            // The fill method travels as its integer value, so renumbering the FillMethod
            // enumerators would change what the geometry receives. The fill origin is passed on as
            // stored, with no range check here.
            geometry.AddFilled(shown,
                               {static_cast<int>(fillMethod_), fillOrigin_, fillAmount_, fillClockwise_});
            break;
    }
}

}  // namespace engine
