#include "src/coding/CodingTypes.h"

#include "platform/core/reflect/TypeRegistry.h"
#include "platform/fsm/FsmActionRegistry.h"
#include "src/coding/actions/CoroutineHost.h"
#include "src/coding/actions/commands/CodeCommandAction.h"
#include "src/coding/actions/commands/CodeStepAction.h"

namespace brenloch {

void RegisterCodingTypes() {
    engine::RegisterType<CoroutineHost>("CoroutineHost");
    engine::RegisterFsmAction<CodeCommandAction>("CodeCommandAction");
    engine::RegisterFsmAction<CodeStepAction>("CodeStepAction");
}

}  // namespace brenloch
