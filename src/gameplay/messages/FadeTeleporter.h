#pragma once

#include <string_view>

#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/object/Ref.h"
#include "platform/core/reflect/ListenerEvent.h"
#include "platform/core/reflect/Reflected.h"

namespace engine {
class Transform;
}

namespace brenloch {

// Moves the player who enters it to its target behind the curtain window: the curtain opens, and after
// kTeleportDelaySeconds of real time the player is placed and the curtain closes. The arrived event is
// raised eventDelay real seconds after the entry. Every entry starts both timers again.
class FadeTeleporter : public engine::MonoBehaviour {
public:
    ENGINE_REFLECTED(FadeTeleporter);

    static constexpr float kTeleportDelaySeconds = 1.5f;

    void OnTriggerEnter(engine::Collider& other) override;

    engine::Ref<engine::Transform> target;
    float eventDelay = 0.0f;
    engine::ListenerEvent<> arrivedEvent;

private:
    void Teleport();
};

}  // namespace brenloch
