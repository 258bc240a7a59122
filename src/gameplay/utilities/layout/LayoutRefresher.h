#pragma once

#include "platform/core/async/Coroutine.h"
#include "platform/core/object/Behaviour.h"
#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"

namespace brenloch {

// Makes a UI layout recompute: Refresh switches the behaviour (normally a layout group) off and, at the
// end of the frame, on again, and a re-enabled group lays out its children anew.
class LayoutRefresher : public engine::MonoBehaviour {
public:
    ENGINE_REFLECTED(LayoutRefresher);

    void Start() override { Refresh(); }
    void Refresh();

    // The off-and-on again of `behaviour`, for any refresher.
    static engine::Coroutine Toggle(engine::Ref<engine::Behaviour> behaviour);

    engine::Ref<engine::Behaviour> behaviour;
};

}  // namespace brenloch
