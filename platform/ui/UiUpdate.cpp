#include "platform/ui/UiUpdate.h"

#include "platform/core/loop/StageHook.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/canvas/CanvasScaler.h"
#include "platform/ui/events/ActiveList.h"
#include "platform/ui/events/EventSystem.h"

namespace engine {

// The UI acts on this frame's input, so the input update has to come first in the stage: it is put in
// before the UI's own hook, whichever was used first.
void UiUpdate::EnsureRunning() {
    InputSystem::updateCount();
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
