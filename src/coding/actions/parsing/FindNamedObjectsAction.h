#pragma once

#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"
#include "platform/fsm/FsmArray.h"
#include "platform/fsm/FsmEvent.h"
#include "platform/fsm/FsmOwnerDefault.h"
#include "platform/fsm/FsmStateAction.h"

namespace engine {
class TMP_InputField;
}  // namespace engine

namespace brenloch {

// Collects the object names the program in the target's TMP_InputField calls members of ("robot" of
// "robot.move()"), and the scene objects of those names: index i of both arrays belongs together, none
// where no object has the name. Sends missing when any name was not found, otherwise allFound (also when
// the program names nothing). The names are bare names, never hierarchy paths.
class FindNamedObjectsAction : public engine::FsmStateAction {
public:
    ENGINE_REFLECTED(FindNamedObjectsAction);

    engine::FsmOwnerDefault target;
    engine::FsmArray objects;
    engine::FsmArray names;
    engine::FsmEvent allFound;
    engine::FsmEvent missing;

    void Reset() override;
    void OnEnter() override;

private:
    void Run();
    engine::Ref<engine::TMP_InputField> field_;
};

}  // namespace brenloch
