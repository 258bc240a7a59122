/*
 * Keeps child tweens sorted by start time and moves them all from one playhead. Building calls
 * check that the sequence and child are still fresh, place the child and stretch the duration to
 * cover it; rendering turns the eased factor into a position and sends each child to its own local
 * time.
 */
#include "platform/tween/SequenceCore.h"

#include <algorithm>
#include <cmath>

#include "platform/core/app/Debug.h"

namespace engine {

SequenceCore::SequenceCore() : TweenCore(0.0f) {
    // Any other ease would bend the time of all children together, on top of their own eases.
    SetEase(Ease::Linear, Easing::defaultOvershoot, 0.0f);
}

bool SequenceCore::Append(const std::shared_ptr<TweenCore>& child) {
    if (!Accepts(child)) {
        return false;
    }
    Place(duration(), child);
    return true;
}

bool SequenceCore::Join(const std::shared_ptr<TweenCore>& child) {
    if (!Accepts(child)) {
        return false;
    }
    Place(lastStart_, child);
    return true;
}

bool SequenceCore::Insert(float position, const std::shared_ptr<TweenCore>& child) {
    if (!Accepts(child)) {
        return false;
    }
    Place(std::max(position, 0.0f), child);
    return true;
}

bool SequenceCore::Prepend(const std::shared_ptr<TweenCore>& child) {
    if (!Accepts(child)) {
        return false;
    }
    // Shifting first opens the gap at 0; done after Place, it would move the new child too.
    ShiftAll(child->totalDuration());
    Place(0.0f, child);
    return true;
}

bool SequenceCore::AppendInterval(float seconds) {
    if (!CanChange()) {
        return false;
    }
    // An interval is not an item, just extra duration: after 2 seconds of tweens, an interval of
    // 0.5 makes the next Append start at 2.5. lastStart_ stays put, so Join still lines up with
    // the last tween.
    SetDuration(duration() + std::max(seconds, 0.0f));
    return true;
}

bool SequenceCore::PrependInterval(float seconds) {
    if (!CanChange()) {
        return false;
    }
    ShiftAll(std::max(seconds, 0.0f));
    return true;
}

void SequenceCore::Render(float factor, int /*loop*/) {
    float position = factor * duration();
    // Going back (a new loop or a yoyo) rewinds the later children first, so that on a shared
    // property the earliest child's value is the one left standing.
    bool backwards = position < playhead_;
    playhead_ = position;
    // The local time is negative before a child's start and runs past its length after its end.
    auto renderChild = [position](const Item& item) { item.tween->GoTo(position - item.start); };
    if (backwards) {
        std::for_each(items_.rbegin(), items_.rend(), renderChild);
    } else {
        std::for_each(items_.begin(), items_.end(), renderChild);
    }
}

bool SequenceCore::CanChange() const {
    if (started() || !active()) {
        Debug::LogWarning("A sequence cannot be changed once it has started or ended");
        return false;
    }
    return true;
}

bool SequenceCore::Accepts(const std::shared_ptr<TweenCore>& child) const {
    if (!CanChange()) {
        return false;
    }
    // The null test must stay ahead of the calls on child.
    if (child == nullptr || child.get() == this || child->nested() || child->started() || !child->active()) {
        Debug::LogWarning("Only a new tween that is in no sequence can be added to a sequence");
        return false;
    }
    return true;
}

void SequenceCore::Place(float start, const std::shared_ptr<TweenCore>& child) {
    if (child->loops() == infiniteLoops) {
        Debug::LogWarning("Endless loops are not possible inside a sequence; the tween plays once");
        child->SetLoops(1, child->loopType());
    }
    child->MarkNested();
    lastStart_ = start;
    // upper_bound puts a child after those with an equal start, so when playing forwards the one
    // added last renders last.
    auto at = std::upper_bound(items_.begin(), items_.end(), start,
                               [](float s, const Item& item) { return s < item.start; });
    items_.insert(at, Item{start, child});
    // Taking the larger value keeps intervals added at the end, which no item covers.
    SetDuration(std::max(duration(), EndOfItems()));
}

void SequenceCore::ShiftAll(float seconds) {
    for (Item& item : items_) {
        item.start += seconds;
    }
    lastStart_ += seconds;
    SetDuration(duration() + seconds);
}

// Looks at each item because the last to start need not be the last to end.
float SequenceCore::EndOfItems() const {
    float end = 0.0f;
    for (const Item& item : items_) {
        end = std::max(end, item.start + item.tween->totalDuration());
    }
    return end;
}

}  // namespace engine
