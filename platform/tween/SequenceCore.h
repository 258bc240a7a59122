#pragma once

#include <memory>
#include <vector>

#include "platform/tween/TweenCore.h"

namespace engine {

// A timeline of tweens and callbacks. Each child starts at its own position; the sequence's
// playhead (eased by the sequence's own ease, linear by default) drives every child. Children are
// owned by the sequence alone: the manager no longer updates them on their own.
class SequenceCore : public TweenCore {
public:
    SequenceCore();

    // Each returns false (with a warning) when the sequence has already started or the child cannot
    // join it (empty, already started, already in a sequence, or this sequence itself).
    bool Append(const std::shared_ptr<TweenCore>& child);
    bool Join(const std::shared_ptr<TweenCore>& child);
    bool Insert(float position, const std::shared_ptr<TweenCore>& child);
    bool Prepend(const std::shared_ptr<TweenCore>& child);
    bool AppendInterval(float seconds);
    bool PrependInterval(float seconds);

protected:
    void Render(float factor, int loop) override;

private:
    struct Item {
        float start;
        std::shared_ptr<TweenCore> tween;
    };

    bool CanChange() const;
    bool Accepts(const std::shared_ptr<TweenCore>& child) const;
    void Place(float start, const std::shared_ptr<TweenCore>& child);
    void ShiftAll(float seconds);
    float EndOfItems() const;

    std::vector<Item> items_;
    float lastStart_ = 0.0f;
    float playhead_ = 0.0f;
};

}  // namespace engine
