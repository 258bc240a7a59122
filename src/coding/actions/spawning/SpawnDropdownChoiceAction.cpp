/*
 * Turns the chosen option of a dropdown into a resources path and instantiates the prefab found
 * there, all within the entry of the state. OnEnter finishes the action whatever Spawn did, so a
 * failure shows only in the error log, and storeObject then keeps its earlier value.
 */
#include "src/coding/actions/spawning/SpawnDropdownChoiceAction.h"

#include "platform/content/Resources.h"
#include "platform/core/app/Debug.h"
#include "platform/core/math/Quaternion.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/object/Object.h"
#include "platform/core/object/Transform.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/fsm/FsmFieldCodecs.h"
#include "platform/ui/controls/TMP_Dropdown.h"
#include "src/coding/actions/dropdowns/DropdownChoice.h"
#include "src/coding/actions/spawning/PrefabPath.h"

namespace brenloch {

void SpawnDropdownChoiceAction::Reflect(engine::TypeBuilder<SpawnDropdownChoiceAction>& type) {
    type.Field("dropdown", &SpawnDropdownChoiceAction::dropdown)
        .Field("folder", &SpawnDropdownChoiceAction::folder)
        .Field("parent", &SpawnDropdownChoiceAction::parent)
        .Field("position", &SpawnDropdownChoiceAction::position)
        .Field("rotation", &SpawnDropdownChoiceAction::rotation)
        .Field("storeObject", &SpawnDropdownChoiceAction::storeObject);
}
ENGINE_REFLECTION(SpawnDropdownChoiceAction);

void SpawnDropdownChoiceAction::Reset() {
    dropdown = {};
    folder = std::string(kDefaultPrefabFolder);
    parent = {};
    position = engine::Vector3::zero();
    rotation = engine::Vector3::zero();
    storeObject = {};
}

void SpawnDropdownChoiceAction::OnEnter() {
    if (!storeObject.IsNone())
        Spawn();
    Finish();
}

void SpawnDropdownChoiceAction::Spawn() {
    // The cast gives null both for an empty reference and for an object of another type, so one
    // check covers both.
    const auto* choice = dynamic_cast<const engine::TMP_Dropdown*>(dropdown.Value().get());
    if (choice == nullptr) {
        engine::Debug::LogError("no TMP_Dropdown to spawn the choice of");
        return;
    }
    // The option's text is part of the path, so a reworded option needs a prefab renamed to match.
    const std::string path =
        PrefabPath::JoinKeepingFolder(folder.Value(), DropdownChoice::SelectedText(*choice));
    const engine::Ref<engine::GameObject> prefab = engine::Resources::Load<engine::GameObject>(path);
    if (prefab == nullptr) {
        engine::Debug::LogError("no resource prefab for the dropdown's choice at " + path);
        return;
    }
    const engine::Quaternion turn = engine::Quaternion::Euler(rotation.Value());
    const engine::Ref<engine::GameObject> holder = parent.Value();
    const engine::Ref<engine::GameObject> instance = engine::Object::Instantiate(
        *prefab, position.Value(), turn, holder != nullptr ? &holder->transform() : nullptr);
    // Under a parent the same two values are applied again as a local pose. With an unrotated,
    // unscaled holder at (10, 0, 0) and position (1, 0, 0), the instance ends at world x 11.
    if (holder != nullptr)
        instance->transform().SetLocalPositionAndRotation(position.Value(), turn);
    // Stored last, so storeObject receives an instance that is already in its final pose.
    storeObject.SetValue(instance);
}

}  // namespace brenloch
