#pragma once

#include <string>
#include <string_view>

#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"
#include "platform/input/actions/InputActionEvent.h"
#include "platform/input/actions/InputActionProperty.h"
#include "src/foundation/windows/UiWindow.h"
#include "src/ui/widgets/ListenerSet.h"

namespace engine {
class AudioMixer;
class Image;
class InputActionCallbackContext;
class VideoClip;
class VideoPlayer;
}  // namespace engine

namespace brenloch {

class IWindowCaller;
class PlayerBody;

// Plays a cutscene over the level: music and effects are muted, the player's HUD and input are off, and
// the window closes when the clip ends, when it cannot be played or when the player holds the skip action
// long enough. Closing
// gives sound and HUD back at once and input a moment later, may load a scene and tells the caller.
class VideoWindow : public UiWindow {
public:
    ENGINE_REFLECTED(VideoWindow);

    static constexpr float kMutedDecibels = -80.0f;
    static constexpr float kSkipHoldSeconds = 1.5f;
    // Real time after closing until the player's input comes back.
    static constexpr float kInputReturnSeconds = 1.0f;
    static constexpr std::string_view kTimedCloseMethod = "Close";

    VideoWindow();

    void OnEnable() override;
    void OnDisable() override;

    // Opens the window and plays the clip. Without a clip or a video player it logs an error and returns
    // false; nothing is opened or changed then.
    bool Play(engine::Ref<engine::VideoClip> clip, engine::Ref<IWindowCaller> caller, std::string sceneName);
    void SetSkipVisible(bool visible);
    void Close() override;
    void OnSkipStarted(const engine::InputActionCallbackContext& context);
    void OnSkipCanceled(const engine::InputActionCallbackContext& context);
    // A clip that cannot be played closes the window as its end does, so the game goes on.
    void OnVideoError(engine::VideoPlayer& player, const std::string& reason);

    engine::InputActionProperty skipAction;
    engine::Ref<engine::VideoPlayer> videoPlayer;
    engine::Ref<engine::Image> skipFill;
    engine::Ref<engine::AudioMixer> mixer;

    // Loaded after the clip when not empty.
    std::string sceneToLoad;
    bool skipEnabled = true;
    engine::Ref<IWindowCaller> source;

private:
    void SetMutedVolume(float decibels);
    void ReturnInputLater(PlayerBody& player);
    void LoadNextScene();

    ListenerSet listeners_;
    // The player whose errors close the window while it is enabled, and the handler's id there.
    engine::Ref<engine::VideoPlayer> watchedPlayer_;
    int videoErrorHandler_ = 0;
};

}  // namespace brenloch
