/*
 * Gives callers a chainable handle over a shared SequenceCore, which holds the timeline and does
 * the work. Each building call unwraps the given tween's core, passes it on and returns the
 * handle; callbacks become tweens of zero length and take the same path.
 */
#include "platform/tween/Sequence.h"

#include "platform/core/memory/BlockPoolAllocator.h"
#include "platform/tween/SequenceCore.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/Tweens.h"

namespace engine {

Sequence::Sequence(std::shared_ptr<SequenceCore> core) : Tween(std::move(core)) {}

Sequence Sequence::Create() {
    auto core = MakePooledShared<SequenceCore>();
    // Registering comes before the move below, which leaves core empty.
    TweenManager::Main().Add(core);
    return Sequence(std::move(core));
}

SequenceCore* Sequence::sequence() const {
    // The cast is unchecked; it relies on the constructor taking nothing but a SequenceCore.
    return static_cast<SequenceCore*>(core().get());
}

Sequence& Sequence::Append(const Tween& tween) {
    // The core's false for a refused tween is dropped, so the chain carries on without it.
    sequence()->Append(tween.core());
    return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
    sequence()->Join(tween.core());
    return *this;
}

Sequence& Sequence::Insert(float position, const Tween& tween) {
    sequence()->Insert(position, tween.core());
    return *this;
}

Sequence& Sequence::Prepend(const Tween& tween) {
    sequence()->Prepend(tween.core());
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    sequence()->AppendInterval(seconds);
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    sequence()->PrependInterval(seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(OwnedCallback<> callback) {
    return Append(Tweens::DelayedCall(0.0f, std::move(callback)));
}

Sequence& Sequence::InsertCallback(float position, OwnedCallback<> callback) {
    return Insert(position, Tweens::DelayedCall(0.0f, std::move(callback)));
}

}  // namespace engine
