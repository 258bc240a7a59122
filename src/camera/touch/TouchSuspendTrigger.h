#pragma once

#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"

namespace brenloch {

class TouchGestureReader;

// Suspends the scene's gesture reader until release when a UI element's pointer event calls Suspend.
class TouchSuspendTrigger : public engine::MonoBehaviour {
public:
    ENGINE_REFLECTED(TouchSuspendTrigger);

    void Suspend();

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Ref<TouchGestureReader> reader_;
};

}  // namespace brenloch
