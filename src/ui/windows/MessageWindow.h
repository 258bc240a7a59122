#pragma once

#include <string_view>
#include <vector>

#include "platform/core/object/MulticastEvent.h"
#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"
#include "platform/input/actions/InputActionEvent.h"
#include "platform/input/actions/InputActionProperty.h"
#include "src/foundation/windows/UiWindow.h"
#include "src/ui/widgets/ListenerSet.h"
#include "src/ui/windows/MessageLine.h"

namespace engine {
class AudioSource;
class Component;
class InputActionCallbackContext;
class Text;
class Transform;
}  // namespace engine

namespace brenloch {

class IWindowCaller;

// Plays a message line by line: the player stands at a spot with HUD and input off, each line's speaker
// is animated while its clip plays, and a line moves on when its clip ends or when the player presses
// the advance action (ignored for the first moments, so the press that opened the message does not skip
// it). After the last line the window closes and tells its caller and the finished listeners.
class MessageWindow : public UiWindow {
public:
    ENGINE_REFLECTED(MessageWindow);

    static constexpr std::string_view kTalkStartTrigger = "TalkStart";
    static constexpr std::string_view kTalkEndTrigger = "TalkEnd";
    // Real time after Show during which the advance action is ignored.
    static constexpr float kAdvanceDelaySeconds = 0.2f;

    MessageWindow();

    void OnEnable() override;
    void OnDisable() override;

    // Opens the message. Without a player anchor or a player body in the scene it logs an error and
    // returns false; nothing is opened or changed then, so the caller may try again.
    bool Show(std::vector<MessageLine> messageLines, engine::Ref<engine::Component> anchorOfSpeaker,
              engine::Ref<engine::Transform> playerAnchor, engine::Ref<IWindowCaller> caller);
    // The next line, or the end of the message after the last one.
    void Next();
    void OnAdvanceAction(const engine::InputActionCallbackContext& context);
    void EnableAdvance();
    void Close() override;

    engine::InputActionProperty advanceAction;
    engine::Ref<engine::Text> textLabel;
    engine::Ref<engine::AudioSource> voiceSource;

    std::vector<MessageLine> lines;
    int index = -1;
    // Its object is shown while the message runs; may be empty.
    engine::Ref<engine::Component> speakerAnchor;
    engine::Ref<IWindowCaller> source;
    engine::Ref<engine::GameObject> currentSpeaker;
    bool ready = false;
    // Raised after the last line, once the window has closed.
    engine::MulticastEvent<> finished;

private:
    void ShowSpeakerAnchor(bool shown);
    void StartLine(const MessageLine& line);
    void FinishMessage();

    ListenerSet listeners_;
};

}  // namespace brenloch
