#pragma once

#include "platform/core/object/Object.h"

namespace brenloch::test {

// The engine object a test's own callbacks (a tween completion, a delayed call) belong to when no object
// of its scene is theirs. It lives for the whole test program and belongs to no scene; what such a
// callback captures of the test must outlive the tween, as with any local.
const engine::Object& CallbackOwner();

}  // namespace brenloch::test
