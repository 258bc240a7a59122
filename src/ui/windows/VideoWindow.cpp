/*
 * Runs a cutscene from Play to Close. Play opens the window, starts the clip and schedules Close
 * for the clip's length; a completed skip hold or a player error calls the same Close earlier.
 * Close therefore undoes everything Play changed, whichever way the clip ended, and then loads the
 * next scene and tells the caller. The skip and error handlers are attached only while the window
 * is enabled.
 */
#include "src/ui/windows/VideoWindow.h"

#include <utility>

#include "platform/audio/AudioMixer.h"
#include "platform/core/app/Debug.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/input/actions/InputAction.h"
#include "platform/input/actions/InputActionCallbackContext.h"
#include "platform/input/actions/InputActionPropertyField.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/UiTweens.h"
#include "platform/ui/canvas/Image.h"
#include "platform/video/VideoClip.h"
#include "platform/video/VideoPlayer.h"
#include "src/foundation/audio/MixerParameters.h"
#include "src/foundation/loading/startup/SceneLoader.h"
#include "src/player/body/PlayerBody.h"
#include "src/ui/windows/ActionSwitch.h"
#include "src/ui/windows/IWindowCaller.h"
#include "src/ui/windows/PlayerControl.h"
#include "src/ui/windows/WindowNames.h"

namespace brenloch {

VideoWindow::VideoWindow() {
    windowName = WindowNames::kVideo;
}

void VideoWindow::Reflect(engine::TypeBuilder<VideoWindow>& type) {
    type.Inherits<UiWindow>()
        .Field("skipAction", &VideoWindow::skipAction)
        .Field("videoPlayer", &VideoWindow::videoPlayer)
        .Field("skipFill", &VideoWindow::skipFill)
        .Field("mixer", &VideoWindow::mixer)
        .Method("SetSkipVisible", &VideoWindow::SetSkipVisible);
}
ENGINE_REFLECTION(VideoWindow);

void VideoWindow::OnEnable() {
    UiWindow::OnEnable();
    listeners_.AddAction(skipAction, &ListenerSet::Started,
                         ListenerSet::Calling(*this, &VideoWindow::OnSkipStarted));
    listeners_.AddAction(skipAction, &ListenerSet::Canceled,
                         ListenerSet::Calling(*this, &VideoWindow::OnSkipCanceled));
    // The player is remembered because videoPlayer may be reassigned while the window is enabled;
    // the handler id is valid only on the player that issued it.
    watchedPlayer_ = videoPlayer;
    if (watchedPlayer_ != nullptr)
        videoErrorHandler_ = watchedPlayer_->errorReceived().Add(*this, &VideoWindow::OnVideoError);
}

void VideoWindow::OnDisable() {
    listeners_.RemoveAll();
    if (watchedPlayer_ != nullptr)
        watchedPlayer_->errorReceived().Remove(videoErrorHandler_);
    watchedPlayer_ = nullptr;
    UiWindow::OnDisable();
}

bool VideoWindow::Play(engine::Ref<engine::VideoClip> clip, engine::Ref<IWindowCaller> caller,
                       std::string sceneName) {
    // Both checks come before Open, so a refused call has nothing to undo.
    if (clip == nullptr || videoPlayer == nullptr) {
        engine::Debug::LogError(clip == nullptr ? "Video window was given no clip; nothing is played."
                                                : "Video window has no video player; nothing is played.",
                                this);
        return false;
    }
    UiWindow::Open();
    // A missing body does not stop the cutscene; only the HUD and input steps are left out.
    PlayerBody* player = PlayerControl::Require(*this);
    if (player != nullptr)
        PlayerControl::SetHudShown(*player, false);
    // Read here because the clip reference is moved away on the next line.
    const float length = static_cast<float>(clip->length());
    videoPlayer->SetClip(std::move(clip));
    videoPlayer->Play();
    Invoke(kTimedCloseMethod, length);
    SetActionEnabled(skipAction, true);
    if (player != nullptr)
        PlayerControl::SetInputEnabled(*player, false);
    SetMutedVolume(kMutedDecibels);
    sceneToLoad = std::move(sceneName);
    source = std::move(caller);
    return true;
}

void VideoWindow::SetSkipVisible(bool visible) {
    skipEnabled = visible;
    if (skipFill != nullptr)
        skipFill->gameObject().SetActive(visible);
}

void VideoWindow::Close() {
    UiWindow::Close();
    PlayerBody* player = PlayerControl::Require(*this);
    if (videoPlayer != nullptr)
        videoPlayer->Stop();
    if (player != nullptr)
        PlayerControl::SetHudShown(*player, true);
    // Disabling a held skip cancels it, which empties the fill.
    SetActionEnabled(skipAction, false);
    if (player != nullptr)
        ReturnInputLater(*player);
    // A skip or an error closes the window before the clip's length has passed. Left pending, the
    // timed call would run Close a second time, possibly cutting off a later clip.
    CancelInvoke(kTimedCloseMethod);
    // The volumes are set to 0 dB, not to the values they had before Play.
    SetMutedVolume(0.0f);
    LoadNextScene();
    if (source != nullptr)
        source->finished().Invoke();
}

// The fill doubles as the hold timer: it grows evenly to full in 1.5 seconds, and reaching full
// closes the window. Letting go after 0.75 seconds leaves it half full, and OnSkipCanceled then
// empties it. Without a fill image there is no timer, so holding does nothing.
void VideoWindow::OnSkipStarted(const engine::InputActionCallbackContext&) {
    if (!skipEnabled || skipFill == nullptr)
        return;
    engine::UiTweens::FillAmount(*skipFill, 1.0f, kSkipHoldSeconds)
        .SetEase(engine::Ease::Linear)
        .OnComplete({*this, [self = engine::Ref<VideoWindow>(this)] {
                         if (self != nullptr)
                             self->Close();
                     }});
}

void VideoWindow::OnSkipCanceled(const engine::InputActionCallbackContext&) {
    if (skipFill == nullptr)
        return;
    // The tween is stopped before the fill is reset; otherwise it would go on filling and close
    // the window although the action was released.
    engine::TweenManager::Main().Kill(skipFill.get());
    skipFill->SetFillAmount(0.0f);
}

void VideoWindow::OnVideoError(engine::VideoPlayer&, const std::string&) {
    // An error that arrives while the window is not open must not load a scene or notify the
    // caller.
    if (isOpen)
        Close();
}

void VideoWindow::SetMutedVolume(float decibels) {
    if (mixer == nullptr)
        return;
    for (std::string_view parameter : MixerParameters::kCutsceneVolumes)
        mixer->SetFloat(parameter, decibels);
}

// The body is tested again when the delayed call runs, because it may be destroyed during that
// second, for example by the scene Close loads.
void VideoWindow::ReturnInputLater(PlayerBody& player) {
    // Not cancelled by a later Play: each close gives input back a second after it.
    engine::Tweens::DelayedCall(kInputReturnSeconds, {*this, [body = engine::Ref<PlayerBody>(&player)] {
                                                          if (body != nullptr)
                                                              PlayerControl::SetInputEnabled(*body, true);
                                                      }});
}

void VideoWindow::LoadNextScene() {
    if (sceneToLoad.empty())
        return;
    // A missing loader is logged and skipped, so Close still goes on to notify its caller.
    engine::Ref<SceneLoader> loader = SceneLoader::Instance();
    if (loader == nullptr) {
        engine::Debug::LogError("Video window finds no scene loader to load '" + sceneToLoad + "'.", this);
        return;
    }
    loader->LoadScene(sceneToLoad);
}

}  // namespace brenloch
