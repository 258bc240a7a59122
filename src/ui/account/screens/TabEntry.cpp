/*
 * Registers the three references of a tab entry for reflection; the entry is plain data that
 * TabSelector drives.
 */
#include "src/ui/account/screens/TabEntry.h"

#include "platform/core/reflect/TypeBuilder.h"

namespace brenloch {

void TabEntry::Reflect(engine::TypeBuilder<TabEntry>& type) {
    type.Field("button", &TabEntry::button)
        .Field("indicator", &TabEntry::indicator)
        .Field("graphic", &TabEntry::graphic);
}
ENGINE_REFLECTION(TabEntry);

}  // namespace brenloch
