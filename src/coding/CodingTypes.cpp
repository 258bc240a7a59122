#include "src/coding/CodingTypes.h"

#include "platform/core/reflect/TypeRegistry.h"
#include "platform/fsm/FsmActionRegistry.h"
#include "src/coding/actions/CoroutineHost.h"
#include "src/coding/actions/commands/CodeCommandAction.h"
#include "src/coding/actions/commands/CodeStepAction.h"
#include "src/coding/actions/typing/TypeLineAction.h"
#include "src/coding/actions/typing/TypeTextAction.h"
#include "src/coding/editor/AutoIndent.h"
#include "src/coding/editor/CodeEditor.h"

namespace brenloch {

void RegisterCodingTypes() {
    engine::RegisterType<CoroutineHost>("CoroutineHost");
    engine::RegisterType<CodeEditor>("CodeEditor");
    engine::RegisterType<AutoIndent>("AutoIndent");
    engine::RegisterFsmAction<CodeCommandAction>("CodeCommandAction");
    engine::RegisterFsmAction<CodeStepAction>("CodeStepAction");
    engine::RegisterFsmAction<TypeTextAction>("TypeTextAction");
    engine::RegisterFsmAction<TypeLineAction>("TypeLineAction");
}

}  // namespace brenloch
