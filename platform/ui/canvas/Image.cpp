#include "platform/ui/canvas/Image.h"

#include <span>

#include "platform/core/math/Mathf.h"
#include "platform/core/reflect/EnumName.h"
#include "platform/core/reflect/TypeBuilder.h"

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
    type.Inherits<Graphic>()
        .Property("sprite", &Image::sprite, &Image::SetSprite)
        .Property("type", &Image::type, &Image::SetType)
        .Property("fillMethod", &Image::fillMethod, &Image::SetFillMethod)
        .Property("fillAmount", &Image::fillAmount, &Image::SetFillAmount)
        .Property("fillOrigin", &Image::fillOrigin, &Image::SetFillOrigin)
        .Property("fillClockwise", &Image::fillClockwise, &Image::SetFillClockwise)
        .Property("preserveAspect", &Image::preserveAspect, &Image::SetPreserveAspect);
}
ENGINE_REFLECTION(Image);

void Image::SetFillAmount(float amount) {
    fillAmount_ = Mathf::Clamp01(amount);
}

}  // namespace engine
