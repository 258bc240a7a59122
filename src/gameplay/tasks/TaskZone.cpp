/*
 * Reports the player's entries and exits to the level task manager and displays the state it gets
 * back. The manager's Refresh assigns the key and then the state; SetState switches the marker and
 * the locked objects to match and can announce completion. Which zone is locked, next or done is
 * decided by the manager from the saved records.
 */
#include "src/gameplay/tasks/TaskZone.h"

#include "platform/content/AssetReferenceField.h"
#include "platform/core/app/Debug.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/physics/colliders/Collider.h"
#include "src/foundation/tags/GameTags.h"
#include "src/gameplay/switches/TagCollectorZone.h"
#include "src/gameplay/tasks/LevelTaskManager.h"

namespace brenloch {

void TaskZone::OnTriggerEnter(engine::Collider& other) {
    auto manager = LevelTaskManager::Instance();
    if (manager != nullptr && other.gameObject().CompareTag(GameTags::kPlayer))
        manager->OnZoneEntered(*this);
}

void TaskZone::OnTriggerExit(engine::Collider& other) {
    auto manager = LevelTaskManager::Instance();
    if (manager != nullptr && other.gameObject().CompareTag(GameTags::kPlayer))
        manager->OnZoneExited(*this);
}

void TaskZone::SetState(int newState, bool announce) {
    // An unchanged state stops here, so repeated refreshes of a done zone do not raise its
    // completed event again.
    if (newState == state_)
        return;
    state_ = newState;
    if (nextMarker != nullptr)
        nextMarker->gameObject().SetActive(state_ == kNext);
    if (state_ == kDone && announce) {
        completedEvent.Invoke();
        engine::Debug::Log(std::string(kCompletedText) + gameObject().name());
    }
    // These objects are active only while the zone is locked, for instance a barrier that
    // disappears once the zone is next or done.
    for (const auto& object : lockedObjects) {
        if (object != nullptr)
            object->SetActive(state_ == kLocked);
    }
}

void TaskZone::SetMarkerVisible(bool visible) {
    if (markerObject != nullptr)
        markerObject->SetActive(visible);
}

void TaskZone::SetCollectedHidden(bool hidden) {
    if (tagCollector == nullptr)
        return;
    // False destroys the collected objects instead of showing them again, so hiding them cannot be
    // undone through this method.
    if (hidden)
        tagCollector->HideAll();
    else
        tagCollector->DestroyAll();
}

void TaskZone::Reflect(engine::TypeBuilder<TaskZone>& type) {
    type.Field("taskContent", &TaskZone::taskContent)
        .Field("markerObject", &TaskZone::markerObject)
        .Field("nextMarker", &TaskZone::nextMarker)
        .Field("tagCollector", &TaskZone::tagCollector)
        .Field("lockedObjects", &TaskZone::lockedObjects)
        .Field("completedEvent", &TaskZone::completedEvent)
        .Property("state", &TaskZone::state, &TaskZone::SetStateValue);
}
ENGINE_REFLECTION(TaskZone);

}  // namespace brenloch
