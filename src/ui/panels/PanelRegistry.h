#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"
#include "platform/tween/Tween.h"

namespace brenloch {

class HoldClosePanel;

// The scene's world panels by key. Opening one takes the player's input away at once and pauses the
// player's camera rig a moment later (and tells the UI mode controller that a panel is open); closing it
// gives both back.
class PanelRegistry : public engine::MonoBehaviour {
public:
    ENGINE_REFLECTED(PanelRegistry);

    // Real time from opening a panel until the camera rig stops.
    static constexpr float kRigPauseDelaySeconds = 0.1f;

    // The registry whose wake-up ran last.
    static engine::Ref<PanelRegistry> Instance();

    void Awake() override;

    // Adds the panel under its key; false (and nothing changed) when the key is taken.
    bool Register(HoldClosePanel& panel);
    // None for a key that is not registered.
    HoldClosePanel* Find(std::string_view key) const;
    // An unregistered key, or a panel that refuses to open, changes nothing.
    void Open(const std::string& key);
    // An unregistered key is logged as an error; a panel that was not open changes nothing.
    void Close(const std::string& key);

    // Whether a panel opened through the registry holds the player's input now.
    bool holdingPlayer() const { return holdingPlayer_; }
    // Whether the camera rig was enabled when the first of the open panels opened.
    bool cameraRigWasEnabled() const { return cameraRigWasEnabled_; }

private:
    void TakePlayer();
    void ReturnPlayer();
    void PauseCameraRig();

    std::unordered_map<std::string, engine::Ref<HoldClosePanel>> panels_;
    bool cameraRigWasEnabled_ = false;
    bool holdingPlayer_ = false;
    // The camera rig pause of the latest opening; a close before it runs cancels it.
    engine::Tween pendingPause_;
};

}  // namespace brenloch
