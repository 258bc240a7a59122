#pragma once

#include "platform/core/reflect/Reflected.h"
#include "platform/fsm/FsmArray.h"
#include "platform/fsm/FsmStateAction.h"
#include "platform/fsm/FsmVar.h"

namespace brenloch {

// Creates one instance of each resources prefab named in prefabNames (texts; others and empty ones
// are skipped), in folder, placed at position: in world space, or under parent in local space when
// localPosition is set. With resetScale each instance gets the scale (1, 1, 1). A missing prefab is
// warned about when warnMissing is set, and the others are still made.
class SpawnResourcesByNamesAction : public engine::FsmStateAction {
public:
    ENGINE_REFLECTED(SpawnResourcesByNamesAction);

    engine::FsmArray prefabNames;
    engine::FsmString folder;
    engine::FsmGameObject parent;
    engine::FsmVector3 position;
    engine::FsmBool localPosition;
    engine::FsmBool resetScale;
    engine::FsmBool warnMissing;

    void Reset() override;
    void OnEnter() override;

private:
    void SpawnNamed(const std::string& name);
};

}  // namespace brenloch
