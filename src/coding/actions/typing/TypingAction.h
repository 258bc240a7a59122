#pragma once

#include <string>
#include <string_view>

#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"
#include "platform/fsm/FsmEvent.h"
#include "platform/fsm/FsmOwnerDefault.h"
#include "platform/fsm/FsmStateAction.h"
#include "platform/fsm/FsmVar.h"

namespace engine {
class TMP_InputField;
}

namespace brenloch {

// Types a text into a TMP_InputField one character per due update, as a person would, at the caret
// position taken on entry. Before typing it starts a new line (LineBreakText at the caret) when an
// earlier action of the same class typed something and BreaksAfter that text says so. When all is
// typed it records the text as its class's last typed text, sends finishEvent and finishes. The
// insertion point is kept within the field's text, should the text be shortened meanwhile.
class TypingAction : public engine::FsmStateAction {
public:
    ENGINE_REFLECTED(TypingAction);

    static constexpr std::string_view kLineBreakText = "\n";
    static constexpr float kDefaultDelay = 0.05f;

    engine::FsmOwnerDefault gameObject;
    engine::FsmString text;
    engine::FsmFloat delay;
    engine::FsmEvent finishEvent;

    void Reset() override;
    void OnEnter() override;
    void OnUpdate() override;

protected:
    // Whether to start a new line after `lastTyped`, the previous text of this class.
    virtual bool BreaksAfter(const std::string& lastTyped) const = 0;
    // The class-wide last typed text (empty at the start and after an engine reset).
    virtual std::string& LastTyped() const = 0;

    static bool Lists(const std::vector<engine::FsmString>& list, const std::string& text);
    // A class-wide text that an engine reset empties.
    static std::string& ClearedOnReset(std::string& text);

private:
    void InsertAt(std::string_view inserted);
    void PlaceCaret();

    engine::Ref<engine::TMP_InputField> field_;
    int index_ = 0;
    float timer_ = 0.0f;
    int insertAt_ = 0;
};

}  // namespace brenloch
