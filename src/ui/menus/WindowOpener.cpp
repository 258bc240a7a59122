/*
 * Requests each listed window in turn; an empty list does nothing, and a missing manager is logged
 * once per name.
 */
#include "src/ui/menus/WindowOpener.h"

#include "platform/core/reflect/TypeBuilder.h"
#include "src/ui/menus/MenuSupport.h"

namespace brenloch {

void WindowOpener::Reflect(engine::TypeBuilder<WindowOpener>& type) {
    type.Field("windowNames", &WindowOpener::windowNames).Method("OpenAll", &WindowOpener::OpenAll);
}
ENGINE_REFLECTION(WindowOpener);

void WindowOpener::OpenAll() {
    for (const std::string& name : windowNames)
        MenuSupport::OpenWindow(name, *this);
}

}  // namespace brenloch
