#pragma once

#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"

namespace engine {
class RectTransform;
}

namespace brenloch {

// Keeps target as tall as source (the line-number gutter as tall as the text, say): every late
// update, after the frame's layout changes, target's height follows source's with its anchors kept.
class HeightFollower : public engine::MonoBehaviour {
public:
    ENGINE_REFLECTED(HeightFollower);

    engine::Ref<engine::RectTransform> source;
    engine::Ref<engine::RectTransform> target;

    void LateUpdate() override;
};

}  // namespace brenloch
