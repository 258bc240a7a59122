#pragma once

#include <string>
#include <string_view>

#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/object/Ref.h"
#include "platform/core/reflect/ListenerEvent.h"
#include "platform/core/reflect/Reflected.h"
#include "platform/input/actions/InputActionEvent.h"
#include "platform/input/actions/InputActionProperty.h"
#include "src/ui/windows/IWindowCaller.h"

namespace engine {
class VideoClip;
}

namespace brenloch {

// Plays a cutscene in the video window: at start (mode 1), when the player enters (mode 2) or when the
// player presses interact inside (mode 3); any other mode never plays by itself. It plays once per scene
// load, and with `once` once per save (a progress entry named after the clip). A scene name is loaded by
// the window after the video.
class WindowStation : public engine::MonoBehaviour, public IWindowCaller {
public:
    ENGINE_REFLECTED(WindowStation);

    static constexpr int kPlayAtStart = 1;
    static constexpr int kPlayOnEnter = 2;
    static constexpr int kPlayOnInteract = 3;
    static constexpr std::string_view kProgressSuffix = "_played";

    void Start() override;
    void OnDestroy() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    void Play();
    engine::ListenerEvent<>& finished() override { return finishedEvent; }
    // The progress entry's identifier: the clip's name and the suffix.
    std::string ProgressId() const;

    bool played() const { return played_; }

    engine::InputActionProperty interactAction;
    engine::Ref<engine::VideoClip> clip;
    int mode = 0;
    std::string sceneName;
    bool skipAllowed = true;
    bool once = true;
    engine::ListenerEvent<> playedEvent;
    engine::ListenerEvent<> finishedEvent;

private:
    // Holds pressed for the rest of the frame of the press.
    bool PlayedInThisSave() const;

    bool played_ = false;
    bool pressed_ = false;
    bool inside_ = false;
    engine::InputActionEvent::Handle startedHandle_ = 0;
};

}  // namespace brenloch
