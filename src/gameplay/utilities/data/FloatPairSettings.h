#pragma once

#include "platform/core/object/GameObject.h"
#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"

namespace brenloch {

// Settings only, read by other code: two objects and two values.
class FloatPairSettings : public engine::MonoBehaviour {
public:
    ENGINE_REFLECTED(FloatPairSettings);

    engine::Ref<engine::GameObject> firstObject;
    engine::Ref<engine::GameObject> secondObject;
    float firstValue = 1.0f;
    float secondValue = 0.5f;
};

}  // namespace brenloch
