#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"
#include "platform/fsm/Fsm.h"
#include "platform/fsm/FsmArray.h"
#include "platform/fsm/FsmEvent.h"
#include "platform/fsm/FsmOwnerDefault.h"
#include "platform/fsm/FsmStateAction.h"
#include "platform/fsm/FsmVar.h"

namespace engine {
class TMP_InputField;
}

namespace brenloch {

// Listens to a command line (a TMP_InputField). Each submitted line "object word [number]" sends an
// event to the named object's state machine, the number going into that machine's float variable
// kNumberVariable; a first line "repeat N" runs the commands N times (N at most kMaxRepeat). A
// submission runs at most kMaxCommands commands in all (the repeat count times the command lines), so
// the events it sends in its one frame stay far inside the transitions a machine may make in a frame;
// a longer one is refused whole with a warning that says the limit. A malformed or refused submission
// sends errorEvent, runs nothing and keeps its text; a command naming no target (object names match
// only in lower case) sends errorEvent for that command. After a submission the field is cleared and
// focused again. The action never finishes by itself.
class CodeCommandAction : public engine::FsmStateAction {
public:
    ENGINE_REFLECTED(CodeCommandAction);

    static constexpr int kMaxRepeat = 50;
    // Room for ten transitions of each command's event in the machine it drives (its state and the
    // FINISHED chain back), with the submission alone in the frame.
    static constexpr int kMaxCommands = engine::Fsm::kMaxTransitionsPerFrame / 10;
    static constexpr std::string_view kNumberVariable = "number";
    static constexpr std::string_view kExprEvent = "COMPUTE";
    static constexpr std::string_view kValueEvent = "SET";
    static constexpr std::string_view kCallEvent = "JUMP";
    static constexpr std::string_view kCallAltEvent = "JUMP HIGH";
    static constexpr std::string_view kCountEvent = "STEP";
    static constexpr std::string_view kUnknownEvent = "UNKNOWN";
    static constexpr std::string_view kCallAltWord = "high";

    engine::FsmOwnerDefault inputObject;
    engine::FsmArray targets;
    engine::FsmFloat number;
    engine::FsmEvent errorEvent;

    void Reset() override;
    void OnEnter() override;
    void OnExit() override;

    void OnSubmit(const std::string& text);

private:
    void ExecuteCommand(const std::string& line);
    engine::GameObject* FindTarget(std::string_view name) const;

    engine::Ref<engine::TMP_InputField> field_;
    int submitListener_ = -1;
};

}  // namespace brenloch
