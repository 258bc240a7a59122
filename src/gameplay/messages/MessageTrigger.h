#pragma once

#include <vector>

#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/object/MulticastEvent.h"
#include "platform/core/object/Ref.h"
#include "platform/core/reflect/ListenerEvent.h"
#include "platform/core/reflect/Reflected.h"
#include "platform/input/actions/InputActionEvent.h"
#include "platform/input/actions/InputActionProperty.h"
#include "src/ui/windows/IWindowCaller.h"
#include "src/ui/windows/MessageLine.h"

namespace engine {
class Component;
class GameObject;
class Transform;
}  // namespace engine

namespace brenloch {

class MessageWindow;

// Opens a spoken message in the message window when the player, standing in its trigger, presses the
// interact action or the HUD's action button, or at once on entering with openOnEnter. Each message is
// shown once per scene load; one that could not open stays unshown and may be tried again. The main HUD
// is hidden while the message runs.
class MessageTrigger : public engine::MonoBehaviour, public IWindowCaller {
public:
    ENGINE_REFLECTED(MessageTrigger);

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    void Show();
    engine::ListenerEvent<>& finished() override { return finishedEvent; }

    bool inside() const { return inside_; }
    bool shown() const { return shown_; }

    engine::InputActionProperty interactAction;
    bool openOnEnter = false;
    std::vector<MessageLine> lines;
    engine::Ref<engine::Transform> playerAnchor;
    engine::Ref<engine::GameObject> indicator;
    engine::Ref<engine::Component> speakerAnchor;
    engine::ListenerEvent<> shownEvent;
    engine::ListenerEvent<> finishedEvent;

private:
    void ShowIndicator(bool shown);
    void WatchForClose(MessageWindow& window);

    bool inside_ = false;
    bool shown_ = false;
    engine::InputActionEvent::Handle startedHandle_ = 0;
};

}  // namespace brenloch
