#pragma once

#include "platform/core/reflect/TypeBuilder.h"
#include "platform/fsm/FsmFieldCodecs.h"
#include "src/coding/actions/spawning/PrefabSpawnAction.h"

namespace brenloch {

// The settings of the prefab spawning actions, in the order the editor shows them.
class PrefabSpawnFields {
public:
    template <class Action>
    static void Declare(engine::TypeBuilder<Action>& type) {
        type.Field("prefabName", &Action::prefabName)
            .Field("folder", &Action::folder)
            .Field("position", &Action::position)
            .Field("rotation", &Action::rotation)
            .Field("parent", &Action::parent)
            .Field("spawnPoint", &Action::spawnPoint)
            .Field("storeObject", &Action::storeObject);
    }
};

}  // namespace brenloch
