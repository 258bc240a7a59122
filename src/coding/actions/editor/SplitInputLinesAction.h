#pragma once

#include "platform/core/reflect/Reflected.h"
#include "platform/fsm/FsmArray.h"
#include "platform/fsm/FsmOwnerDefault.h"
#include "platform/fsm/FsmStateAction.h"
#include "platform/fsm/FsmVar.h"
#include "src/coding/actions/ComponentAction.h"
namespace engine {
class TMP_InputField;
}

namespace brenloch {

// Writes the lines of the target's TMP_InputField (cut at line feeds, empty pieces kept) into an
// array; optionally every frame. The field is kept once found.
class SplitInputLinesAction : public ComponentAction<engine::TMP_InputField> {
public:
    ENGINE_REFLECTED(SplitInputLinesAction);

    engine::FsmOwnerDefault target;
    engine::FsmArray lines;
    bool everyFrame = false;

    void Reset() override;
    void OnEnter() override;
    void OnUpdate() override;

private:
    void Run();
};

}  // namespace brenloch
