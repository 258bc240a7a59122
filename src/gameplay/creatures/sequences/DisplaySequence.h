#pragma once

#include "platform/core/async/Coroutine.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"
#include "src/gameplay/creatures/sequences/ChainedSequence.h"

namespace engine {
class Transform;
}

namespace brenloch {

// Flies to its destination and shows its first object, then its second, for five seconds each, facing
// the player all along; then hands over.
class DisplaySequence : public ChainedSequence {
public:
    ENGINE_REFLECTED(DisplaySequence);

    static constexpr float kMoveSeconds = 2.0f;
    static constexpr float kShowSeconds = 5.0f;

    void Tick() override;

    engine::Ref<engine::GameObject> firstObject;
    engine::Ref<engine::GameObject> secondObject;
    engine::Ref<engine::Transform> destination;
    float turnSpeed = 0.0f;

protected:
    void OnEnter() override;

private:
    engine::Coroutine Display();
    engine::Coroutine Show(const engine::Ref<engine::GameObject>& shown, const char* field);
};

}  // namespace brenloch
