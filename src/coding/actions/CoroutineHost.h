#pragma once

#include "platform/core/async/Coroutine.h"
#include "platform/core/async/CoroutineHandle.h"
#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/reflect/Reflected.h"

namespace brenloch {

// Runs coroutines on behalf of state-machine actions, which are no engine components themselves. The
// host lives on an object of its own that survives scene loads; it is made on first use and again
// after its object was destroyed (its routines stop with it). An engine reset forgets it.
class CoroutineHost : public engine::MonoBehaviour {
public:
    ENGINE_REFLECTED(CoroutineHost);

    static constexpr const char* kObjectName = "Coroutine Host";

    static CoroutineHost& Instance();
    static engine::CoroutineHandle Run(engine::Coroutine routine);
    // An empty handle, or one of a routine that has ended, is ignored.
    static void Stop(const engine::CoroutineHandle& handle);
};

}  // namespace brenloch
