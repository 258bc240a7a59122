#include "platform/ui/canvas/Text.h"

#include <span>

#include "platform/core/reflect/EnumName.h"
#include "platform/core/reflect/TypeBuilder.h"

namespace engine {

inline constexpr EnumName<TextAnchor> kTextAnchorNames[] = {
    {TextAnchor::UpperLeft, "UpperLeft"},       {TextAnchor::UpperCenter, "UpperCenter"},
    {TextAnchor::UpperRight, "UpperRight"},     {TextAnchor::MiddleLeft, "MiddleLeft"},
    {TextAnchor::MiddleCenter, "MiddleCenter"}, {TextAnchor::MiddleRight, "MiddleRight"},
    {TextAnchor::LowerLeft, "LowerLeft"},       {TextAnchor::LowerCenter, "LowerCenter"},
    {TextAnchor::LowerRight, "LowerRight"}};
constexpr std::span<const EnumName<TextAnchor>> EnumNames(TextAnchor) {
    return kTextAnchorNames;
}

void Text::Reflect(TypeBuilder<Text>& type) {
    type.Inherits<Graphic>()
        .Property("text", &Text::text, &Text::SetText)
        .Property("fontSize", &Text::fontSize, &Text::SetFontSize)
        .Property("alignment", &Text::alignment, &Text::SetAlignment);
}
ENGINE_REFLECTION(Text);

}  // namespace engine
