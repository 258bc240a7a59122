/*
 * Keeps a caller's flag true until the end-of-frame wait is over.
 */
#include "platform/core/async/RaiseForThisFrame.h"

#include "platform/core/async/EndOfFrame.h"

namespace engine {

Coroutine RaiseForThisFrame(bool& flag) {
    flag = true;
    co_await EndOfFrame{};
    flag = false;
}

}  // namespace engine
