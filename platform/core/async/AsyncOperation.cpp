#include "platform/core/async/AsyncOperation.h"

namespace engine {

void AsyncOperation::Complete() {
    if (done_)
        return;
    done_ = true;
    progress_ = 1.0f;
    completed_.Invoke(*this);
}

WaitCondition AsyncOperation::condition() const {
    // Holding the operation keeps it alive for as long as something waits on it.
    auto held = weak_from_this().lock();
    if (held != nullptr)
        return WaitCondition::Until([held] { return held->isDone(); });
    return WaitCondition::Until([this] { return done_; });
}

}  // namespace engine
