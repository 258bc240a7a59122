#pragma once

#include <functional>
#include <memory>

#include "platform/tween/Tween.h"

namespace engine {

class SequenceCore;

// A handle to a sequence: a timeline of tweens, intervals and callbacks that plays as one tween.
// Build it before its first update; a tween added to it is then driven by the sequence only.
class Sequence : public Tween {
public:
    // A new, empty sequence registered with the main tween manager.
    static Sequence Create();

    Sequence& Append(const Tween& tween);
    // At the start of the tween last appended, joined or inserted.
    Sequence& Join(const Tween& tween);
    Sequence& Insert(float position, const Tween& tween);
    // At the very start; everything already in the sequence moves later by the tween's length.
    Sequence& Prepend(const Tween& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(OwnedCallback<> callback);
    Sequence& InsertCallback(float position, OwnedCallback<> callback);

private:
    explicit Sequence(std::shared_ptr<SequenceCore> core);

    SequenceCore* sequence() const;
};

}  // namespace engine
