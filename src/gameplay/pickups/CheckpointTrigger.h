#pragma once

#include <string>
#include <string_view>

#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"

namespace engine {
class Animator;
class Collider;
class Transform;
}  // namespace engine

namespace brenloch {

// Saves where the player respawns when the player passes it, at most once a minute.
class CheckpointTrigger : public engine::MonoBehaviour {
public:
    static constexpr std::string_view kDefaultIdentifier = "Checkpoint";
    static constexpr std::string_view kSavedTrigger = "Saved";
    static constexpr float kCoolDownSeconds = 60.0f;

    ENGINE_REFLECTED(CheckpointTrigger);

    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;

    // Stores the save point's position as the level's checkpoint (uploaded in the background), then
    // plays the trigger and the sound.
    void Save();

    std::string identifier{kDefaultIdentifier};
    engine::Ref<engine::Transform> savePoint;

private:
    engine::Ref<engine::Animator> animator_;
    float lastSaveTime_ = -kCoolDownSeconds;
};

}  // namespace brenloch
