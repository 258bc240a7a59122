#pragma once

#include "platform/core/async/Coroutine.h"

namespace engine {

// Sets `flag` at once and clears it at the end of the frame, so what reads it during this frame's
// Updates sees one press. Started on the behaviour that holds the flag, which stops it along with
// its other coroutines:
//
//     StartCoroutine(engine::RaiseForThisFrame(pressed_));
Coroutine RaiseForThisFrame(bool& flag);

}  // namespace engine
