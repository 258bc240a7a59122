#include "platform/ui/UiUpdate.h"

#include "platform/core/loop/StageHook.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/canvas/CanvasScaler.h"
#include "platform/ui/events/ActiveList.h"
#include "platform/ui/events/EventSystem.h"

namespace engine {

void UiUpdate::EnsureRunning() {
    EnsureStageHook<&UiUpdate::Run>(FrameStage::Input);
}

void UiUpdate::Run() {
    for (CanvasScaler* scaler : ActiveList<CanvasScaler>::Snapshot())
        scaler->Handle();
    Canvas::ForceUpdateCanvases();
    if (EventSystem* eventSystem = EventSystem::current())
        eventSystem->Process();
}

}  // namespace engine
