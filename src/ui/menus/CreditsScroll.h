#pragma once

#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"

namespace engine {
class RectTransform;
}

namespace brenloch {

// A credits roll that moves its content up; the arrow keys speed it up or slow it down (down far enough
// runs it backwards), Space stops it.
class CreditsScroll : public engine::MonoBehaviour {
public:
    ENGINE_REFLECTED(CreditsScroll);

    void Update() override;

    // The new running value.
    bool ToggleRunning();

    engine::Ref<engine::RectTransform> content;
    // UI units per second.
    float speed = 20.0f;
    // UI units per second added or taken while an arrow key is held.
    float speedChange = 100.0f;
    bool running = true;
};

}  // namespace brenloch
