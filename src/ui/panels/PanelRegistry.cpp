/*
 * Keeps panels by key and takes the player's input and camera rig while a panel is open. Open and
 * Close first ask the panel itself and touch the player only when it reports success. Taking the
 * player records whether the rig was enabled and schedules its pause; returning the player cancels
 * a pause still pending and enables the rig only if it was enabled before.
 */
#include "src/ui/panels/PanelRegistry.h"

#include "platform/core/app/Debug.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/tween/Tweens.h"
#include "src/foundation/windows/UiModeController.h"
#include "src/player/body/PlayerBody.h"
#include "src/player/camera/CameraRig.h"
#include "src/ui/panels/HoldClosePanel.h"
#include "src/ui/windows/PlayerControl.h"

namespace brenloch {
namespace {

engine::Ref<PanelRegistry> currentPanelRegistry;

// Null when either the player or its rig is missing, so callers need a single test.
CameraRig* PlayerCameraRig() {
    PlayerBody* body = PlayerBody::Instance().get();
    return body != nullptr ? body->cameraRig.get() : nullptr;
}

}  // namespace

void PanelRegistry::Reflect(engine::TypeBuilder<PanelRegistry>& type) {
    type.Method("Open", &PanelRegistry::Open).Method("Close", &PanelRegistry::Close);
}
ENGINE_REFLECTION(PanelRegistry);

engine::Ref<PanelRegistry> PanelRegistry::Instance() {
    return currentPanelRegistry;
}

void PanelRegistry::Awake() {
    currentPanelRegistry = this;
    // Drops panels registered before this wake-up; HoldClosePanel registers again in its Start for
    // that reason.
    panels_.clear();
}

bool PanelRegistry::Register(HoldClosePanel& panel) {
    // emplace leaves an existing entry as it is and reports false in second.
    return panels_.emplace(panel.key, engine::Ref<HoldClosePanel>(panel)).second;
}

HoldClosePanel* PanelRegistry::Find(std::string_view key) const {
    // The map is keyed by std::string and has no lookup by view, so the key is copied for the
    // search.
    const auto found = panels_.find(std::string(key));
    return found == panels_.end() ? nullptr : found->second.get();
}

void PanelRegistry::Open(const std::string& key) {
    HoldClosePanel* panel = Find(key);
    if (panel == nullptr || !panel->Open())
        return;
    TakePlayer();
}

void PanelRegistry::Close(const std::string& key) {
    HoldClosePanel* panel = Find(key);
    if (panel == nullptr) {
        engine::Debug::LogError("Panel registry has no panel under the key '" + key + "'.", this);
        return;
    }
    // Closing a panel that is not open must not hand back the player while another panel holds it.
    if (!panel->Close())
        return;
    ReturnPlayer();
}

void PanelRegistry::TakePlayer() {
    if (PlayerBody* body = PlayerBody::Instance().get())
        PlayerControl::SetInputEnabled(*body, false);
    // A second panel opened over the first must not take the rig it already paused for enabled.
    if (!holdingPlayer_) {
        const CameraRig* rig = PlayerCameraRig();
        cameraRigWasEnabled_ = rig != nullptr && rig->enabled();
    }
    holdingPlayer_ = true;
    // At most one pause stays pending; a further opening starts the 0.1 seconds afresh.
    pendingPause_.Kill();
    pendingPause_ =
        engine::Tweens::DelayedCall(kRigPauseDelaySeconds, {*this, [self = engine::Ref<PanelRegistry>(this)] {
                                                                if (self != nullptr)
                                                                    self->PauseCameraRig();
                                                            }});
}

void PanelRegistry::PauseCameraRig() {
    if (CameraRig* rig = PlayerCameraRig())
        rig->SetEnabled(false);
    if (auto modes = UiModeController::Instance())
        modes->NotifyPanelOpened();
}

void PanelRegistry::ReturnPlayer() {
    // A close that comes before the pause must not leave the rig off behind it.
    pendingPause_.Kill();
    // Lets the next opening record the rig's state anew.
    holdingPlayer_ = false;
    if (PlayerBody* body = PlayerBody::Instance().get())
        PlayerControl::SetInputEnabled(*body, true);
    // A rig that was already off before the panel opened stays off.
    if (CameraRig* rig = PlayerCameraRig(); rig != nullptr && cameraRigWasEnabled_)
        rig->SetEnabled(true);
    if (auto modes = UiModeController::Instance())
        modes->NotifyPanelClosed();
}

}  // namespace brenloch
