#include "platform/ui/UiUpdate.h"

#include "platform/core/loop/StageHook.h"
#include "platform/ui/ActiveList.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/EventSystem.h"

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
