#pragma once

#include <vector>

#include "platform/core/async/Coroutine.h"
#include "platform/core/math/Vector3.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"

namespace engine {
class Animator;
class Transform;
}  // namespace engine

namespace brenloch {

// Opens once when the player walks into it: its tray slides out, it throws its item count of random
// items around the scatter centre one a second, and the tray slides back and hides.
class TriggeredProducer : public engine::MonoBehaviour {
public:
    ENGINE_REFLECTED(TriggeredProducer);

    static constexpr float kTraySeconds = 2.0f;
    static constexpr float kProduceIntervalSeconds = 1.0f;
    static constexpr const char* kProduceTrigger = "Produce";

    void Start() override;
    void OnDisable() override;
    void OnTriggerEnter(engine::Collider& other) override;

    void Open();
    void Hide();

    std::vector<engine::Ref<engine::GameObject>> itemPrefabs;
    engine::Ref<engine::Animator> animator;
    int itemCount = 0;
    engine::Ref<engine::Transform> spawnPoint;
    engine::Ref<engine::GameObject> tray;
    engine::Ref<engine::Transform> trayDestination;
    float scatterRadius = 0.0f;
    engine::Ref<engine::Transform> scatterCentre;

private:
    engine::Coroutine Produce();
    void ProduceOne();

    engine::Vector3 trayStart_;
};

}  // namespace brenloch
