// Gives the state-machine component and the standard actions the names scenes and prefabs use for
// them, when the platform library is loaded.
#include "platform/core/reflect/TypeRegistry.h"
#include "platform/fsm/FsmActionRegistry.h"
#include "platform/fsm/FsmComponent.h"
#include "platform/fsm/actions/BoolTest.h"

namespace engine {
namespace {

const bool fsmTypesRegistered = [] {
    RegisterType<FsmComponent>("FsmComponent");
    RegisterFsmAction<BoolTest>("BoolTest");
    return true;
}();

}  // namespace
}  // namespace engine
