/*
 * Forwards HUD requests from level triggers to the current SceneReferences instance, which is
 * looked up on every call instead of being stored, so callers need no HUD reference of their own.
 */
#include "src/gameplay/messages/HudControls.h"

#include "src/player/controls/SceneReferences.h"

namespace brenloch {

void SetActionPromptShown(bool shown) {
    if (engine::Ref<SceneReferences> hud = SceneReferences::Instance())
        hud->SetActionPromptVisible(shown);
}

void SetMainHudShown(bool shown) {
    engine::Ref<SceneReferences> hud = SceneReferences::Instance();
    if (hud == nullptr)
        return;
    if (shown)
        hud->ShowMainHud();
    else
        hud->HideMainHud();
}

bool ActionButtonPressed() {
    engine::Ref<SceneReferences> hud = SceneReferences::Instance();
    return hud != nullptr && hud->controlsFlag();
}

}  // namespace brenloch
