#include "src/coding/actions/typing/TypingAction.h"

#include <algorithm>

#include "platform/core/loop/Engine.h"
#include "platform/core/loop/Time.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/fsm/Fsm.h"
#include "platform/fsm/FsmFieldCodecs.h"
#include "platform/text/Utf8.h"
#include "platform/ui/controls/TMP_InputField.h"

namespace brenloch {

void TypingAction::Reflect(engine::TypeBuilder<TypingAction>& type) {
    type.Field("gameObject", &TypingAction::gameObject)
        .Field("text", &TypingAction::text)
        .Field("delay", &TypingAction::delay)
        .Field("finishEvent", &TypingAction::finishEvent);
}
ENGINE_REFLECTION(TypingAction);

void TypingAction::Reset() {
    gameObject = {};
    text = {};
    delay = kDefaultDelay;
    finishEvent = {};
}

void TypingAction::OnEnter() {
    const engine::Ref<engine::GameObject> target = fsm().GetOwnerDefaultTarget(gameObject);
    field_ = target != nullptr ? target->GetComponent<engine::TMP_InputField>() : nullptr;
    if (field_ == nullptr) {
        Finish();
        return;
    }
    field_->ActivateInputField();
    field_->Select();
    insertAt_ = field_->caretPosition();
    const std::string& last = LastTyped();
    if (!last.empty() && BreaksAfter(last)) {
        InsertAt(kLineBreakText);
        ++insertAt_;
    }
    index_ = 0;
    timer_ = 0.0f;
}

void TypingAction::OnUpdate() {
    if (field_ == nullptr || text.Value().empty())
        return;
    const std::u32string typed = engine::Utf8::Decode(text.Value());
    if (index_ < static_cast<int>(typed.size())) {
        timer_ += engine::Time::deltaTime();
        if (timer_ < delay.Value())
            return;
        InsertAt(engine::Utf8::Encode(typed.substr(static_cast<std::size_t>(index_), 1)));
        ++index_;
        ++insertAt_;
        PlaceCaret();
        timer_ = 0.0f;
        return;
    }
    LastTyped() = text.Value();
    PlaceCaret();
    fsm().Event(finishEvent);
    Finish();
}

bool TypingAction::Lists(const std::vector<engine::FsmString>& list, const std::string& text) {
    return std::any_of(list.begin(), list.end(), [&](const engine::FsmString& entry) {
        return !entry.IsNone() && entry.Value() == text;
    });
}

std::string& TypingAction::ClearedOnReset(std::string& text) {
    engine::Engine::Get().AddResetHook([&text] { text.clear(); });
    return text;
}

void TypingAction::InsertAt(std::string_view inserted) {
    std::u32string current = engine::Utf8::Decode(field_->text());
    insertAt_ = std::clamp(insertAt_, 0, static_cast<int>(current.size()));
    current.insert(static_cast<std::size_t>(insertAt_), engine::Utf8::Decode(inserted));
    field_->SetText(engine::Utf8::Encode(current));
}

void TypingAction::PlaceCaret() {
    field_->SetCaretPosition(insertAt_);
    field_->ActivateInputField();
}

}  // namespace brenloch
