/*
 * Decides which set of instructions is visible each time the window is enabled: the base class is
 * enabled first, then one flag drives the two objects in opposite directions.
 */
#include "src/ui/windows/PlatformHintWindow.h"

#include "platform/core/app/Application.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/reflect/TypeBuilder.h"

namespace brenloch {

void PlatformHintWindow::Reflect(engine::TypeBuilder<PlatformHintWindow>& type) {
    type.Inherits<BackActionWindow>()
        .Field("touchObject", &PlatformHintWindow::touchObject)
        .Field("desktopObject", &PlatformHintWindow::desktopObject)
        .Field("forceTouch", &PlatformHintWindow::forceTouch)
        .Method("RefreshPlatformObjects", &PlatformHintWindow::RefreshPlatformObjects);
}
ENGINE_REFLECTION(PlatformHintWindow);

void PlatformHintWindow::OnEnable() {
    BackActionWindow::OnEnable();
    RefreshPlatformObjects();
}

void PlatformHintWindow::RefreshPlatformObjects() {
    // With forceTouch set on a desktop the flag is true, so touchObject is turned on and
    // desktopObject off. An unset object is skipped.
    const bool touch = forceTouch || engine::Application::platform() == engine::RuntimePlatform::Android;
    if (touchObject != nullptr)
        touchObject->SetActive(touch);
    if (desktopObject != nullptr)
        desktopObject->SetActive(!touch);
}

}  // namespace brenloch
