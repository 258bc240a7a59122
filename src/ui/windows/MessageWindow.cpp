/*
 * Plays a message as a sequence of lines and hands control back to the player at the end. Show
 * prepares the player and the state and starts the first line through Next. Later lines come from
 * Next too, called by a timer set to the clip's length or by the advance action. When the lines
 * run out, FinishMessage closes the window. index and currentSpeaker carry the progress between
 * those calls.
 */
#include "src/ui/windows/MessageWindow.h"

#include <string>
#include <utility>

#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/app/Debug.h"
#include "platform/core/object/Transform.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/input/actions/InputAction.h"
#include "platform/input/actions/InputActionCallbackContext.h"
#include "platform/input/actions/InputActionPropertyField.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/canvas/Text.h"
#include "src/player/body/AnimatorRelay.h"
#include "src/player/body/PlayerBody.h"
#include "src/ui/windows/ActionSwitch.h"
#include "src/ui/windows/IWindowCaller.h"
#include "src/ui/windows/PlayerControl.h"
#include "src/ui/windows/WindowNames.h"

namespace brenloch {
namespace {

// Invoke and CancelInvoke find the method by this name, so Reflect registers it under the same
// constant.
constexpr std::string_view kNextMethod = "Next";

// The player speaks through its animator relay, any other character through its own animator; a speaker
// with neither is not animated.
void TriggerTalk(engine::GameObject& speaker, bool starting) {
    if (engine::Ref<PlayerBody> player = speaker.GetComponent<PlayerBody>()) {
        if (player->animatorRelay == nullptr)
            return;
        if (starting)
            player->animatorRelay->TriggerTalkStart();
        else
            player->animatorRelay->TriggerTalkEnd();
    } else if (engine::Ref<engine::Animator> animator = speaker.GetComponent<engine::Animator>()) {
        animator->SetTrigger(starting ? MessageWindow::kTalkStartTrigger : MessageWindow::kTalkEndTrigger);
    }
}

}  // namespace

MessageWindow::MessageWindow() {
    windowName = WindowNames::kMessage;
}

void MessageWindow::Reflect(engine::TypeBuilder<MessageWindow>& type) {
    type.Inherits<UiWindow>()
        .Field("advanceAction", &MessageWindow::advanceAction)
        .Field("textLabel", &MessageWindow::textLabel)
        .Field("voiceSource", &MessageWindow::voiceSource)
        .Method(std::string(kNextMethod), &MessageWindow::Next)
        .Method("EnableAdvance", &MessageWindow::EnableAdvance);
}
ENGINE_REFLECTION(MessageWindow);

void MessageWindow::OnEnable() {
    UiWindow::OnEnable();
    listeners_.AddAction(advanceAction, &ListenerSet::Started,
                         ListenerSet::Calling(*this, &MessageWindow::OnAdvanceAction));
}

void MessageWindow::OnDisable() {
    listeners_.RemoveAll();
    UiWindow::OnDisable();
}

bool MessageWindow::Show(std::vector<MessageLine> messageLines,
                         engine::Ref<engine::Component> anchorOfSpeaker,
                         engine::Ref<engine::Transform> playerAnchor, engine::Ref<IWindowCaller> caller) {
    // Both are checked before anything changes: a message that cannot place the player must not leave
    // the window open and the player without HUD and input.
    if (playerAnchor == nullptr) {
        engine::Debug::LogError("Message window was given no player anchor; the message is not shown.", this);
        return false;
    }
    PlayerBody* player = PlayerControl::Require(*this);
    if (player == nullptr)
        return false;
    UiWindow::Open();
    speakerAnchor = std::move(anchorOfSpeaker);
    PlayerControl::SetHudShown(*player, false);
    // The advance action may be one of the player's own (its Interact): it is switched on after the
    // player's actions go off, so it stays on.
    PlayerControl::SetInputEnabled(*player, false);
    SetActionEnabled(advanceAction, true);
    player->TeleportToWithRotation(playerAnchor->position(), playerAnchor->rotation());
    ShowSpeakerAnchor(true);
    index = -1;
    lines = std::move(messageLines);
    source = std::move(caller);
    // lines and source must be set by now: with no lines Next finishes the message at once, and
    // Close raises the caller's event.
    Next();
    engine::Tweens::DelayedCall(kAdvanceDelaySeconds, {*this, [self = engine::Ref<MessageWindow>(this)] {
                                                           if (self != nullptr)
                                                               self->EnableAdvance();
                                                       }});
    return true;
}

void MessageWindow::Next() {
    CancelInvoke(kNextMethod);
    ++index;
    // The old speaker ends before the new one starts, also when both are the same character.
    if (currentSpeaker != nullptr)
        TriggerTalk(*currentSpeaker, false);
    // With 2 lines, index 0 and 1 each start a line and the third call, at 2, finishes the
    // message.
    if (index < static_cast<int>(lines.size()))
        StartLine(lines[static_cast<std::size_t>(index)]);
    else
        FinishMessage();
}

void MessageWindow::StartLine(const MessageLine& line) {
    currentSpeaker = line.speaker;
    if (textLabel != nullptr)
        textLabel->SetText(line.text);
    if (voiceSource != nullptr) {
        // Set even when the line has no clip, so the previous line's clip is not played again.
        voiceSource->SetClip(line.clip);
        voiceSource->Play();
    }
    if (currentSpeaker != nullptr)
        TriggerTalk(*currentSpeaker, true);
    if (line.clip != nullptr)
        Invoke(kNextMethod, line.clip->length());
}

void MessageWindow::FinishMessage() {
    if (voiceSource != nullptr)
        voiceSource->Stop();
    // Close raises the caller's event, so that one comes before this window's own finished event.
    // Calling Close directly raises only the caller's.
    Close();
    finished.Invoke();
}

void MessageWindow::OnAdvanceAction(const engine::InputActionCallbackContext&) {
    // ready is set by the delayed call in Show, so a press before that does not skip the first
    // line.
    if (isOpen && ready)
        Next();
}

void MessageWindow::EnableAdvance() {
    ready = true;
}

void MessageWindow::Close() {
    UiWindow::Close();
    // Goes off before the player's input comes back: if the action is one of the player's own, the
    // other order would leave it switched off.
    SetActionEnabled(advanceAction, false);
    if (PlayerBody* player = PlayerControl::Require(*this)) {
        PlayerControl::SetHudShown(*player, true);
        PlayerControl::SetInputEnabled(*player, true);
    }
    ShowSpeakerAnchor(false);
    if (source != nullptr)
        source->finished().Invoke();
    ready = false;
}

void MessageWindow::ShowSpeakerAnchor(bool shown) {
    if (speakerAnchor != nullptr)
        speakerAnchor->gameObject().SetActive(shown);
}

}  // namespace brenloch
