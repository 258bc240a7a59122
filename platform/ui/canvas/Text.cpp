#include "platform/ui/canvas/Text.h"

#include "platform/core/reflect/TypeBuilder.h"
#include "platform/ui/canvas/TextAnchorNames.h"

namespace engine {

void Text::Reflect(TypeBuilder<Text>& type) {
    type.Inherits<Graphic>()
        .Property("text", &Text::text, &Text::SetText)
        .Property("fontSize", &Text::fontSize, &Text::SetFontSize)
        .Property("alignment", &Text::alignment, &Text::SetAlignment);
}
ENGINE_REFLECTION(Text);

}  // namespace engine
