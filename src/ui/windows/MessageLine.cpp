/*
 * Registers the fields of a message line with the reflection system, each by a name and a member
 * pointer.
 */
#include "src/ui/windows/MessageLine.h"

#include "platform/core/reflect/TypeBuilder.h"

namespace brenloch {

void MessageLine::Reflect(engine::TypeBuilder<MessageLine>& type) {
    type.Field("clip", &MessageLine::clip)
        .Field("speaker", &MessageLine::speaker)
        .Field("text", &MessageLine::text);
}
ENGINE_REFLECTION(MessageLine);

}  // namespace brenloch
