#include "platform/ui/UiUpdate.h"

#include "platform/core/Engine.h"
#include "platform/ui/ActiveList.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/EventSystem.h"

namespace engine {

void UiUpdate::EnsureRunning() {
    static const bool hooked = [] {
        Engine::Get().loop().AddStageHook(FrameStage::Input, &UiUpdate::Run);
        return true;
    }();
    (void)hooked;
}

void UiUpdate::Run() {
    for (CanvasScaler* scaler : ActiveList<CanvasScaler>::Snapshot())
        scaler->Handle();
    Canvas::ForceUpdateCanvases();
    if (EventSystem* eventSystem = EventSystem::current())
        eventSystem->Process();
}

}  // namespace engine
