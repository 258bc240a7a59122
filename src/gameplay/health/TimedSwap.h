#pragma once

#include <string_view>

#include "platform/core/async/Coroutine.h"
#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

namespace brenloch {

// Swaps two objects for a while when the player touches it: the first is hidden and the second shown;
// after the duration the animator (when there is one) plays the swap-back state, and once that has
// played the objects change back.
class TimedSwap : public engine::MonoBehaviour {
public:
    static constexpr std::string_view kSwapBackState = "SwapBack";
    static constexpr float kSwapBackSeconds = 1.61f;

    ENGINE_REFLECTED(TimedSwap);

    void OnTriggerEnter(engine::Collider& other) override;
    void OnDisable() override;

    void Swap();

    engine::Ref<engine::GameObject> firstObject;
    engine::Ref<engine::GameObject> secondObject;
    engine::Ref<engine::Animator> animator;
    float duration = 5.0f;

private:
    engine::Coroutine SwapBackLater();
};

}  // namespace brenloch
