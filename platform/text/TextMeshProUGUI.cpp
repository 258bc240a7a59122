/*
 * Names TMP_Text as the reflected base of the canvas text component, adding no members.
 */
#include "platform/text/TextMeshProUGUI.h"

#include "platform/core/reflect/TypeBuilder.h"

namespace engine {

void TextMeshProUGUI::Reflect(TypeBuilder<TextMeshProUGUI>& type) {
    type.Inherits<TMP_Text>();
}
ENGINE_REFLECTION(TextMeshProUGUI);

}  // namespace engine
