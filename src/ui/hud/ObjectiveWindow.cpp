/*
 * Gives the window its name and passes text to its label; when the label is null, the text goes
 * into the logged error instead.
 */
#include "src/ui/hud/ObjectiveWindow.h"

#include <utility>

#include "platform/core/app/Debug.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/ui/canvas/Text.h"
#include "src/ui/windows/WindowNames.h"

namespace brenloch {

ObjectiveWindow::ObjectiveWindow() {
    windowName = WindowNames::kObjective;
}

void ObjectiveWindow::Reflect(engine::TypeBuilder<ObjectiveWindow>& type) {
    type.Inherits<UiWindow>().Field("textLabel", &ObjectiveWindow::textLabel);
}
ENGINE_REFLECTION(ObjectiveWindow);

void ObjectiveWindow::SetText(std::string text) {
    if (textLabel == nullptr) {
        engine::Debug::LogError("Objective window has no text label to show '" + text + "'.", this);
        return;
    }
    // The parameter is this method's own copy, so it can be moved into the label.
    textLabel->SetText(std::move(text));
}

}  // namespace brenloch
