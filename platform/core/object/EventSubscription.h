#pragma once

#include <functional>
#include <utility>

namespace engine {

// A handler's place in an event, removed when the subscription goes: for a handler whose captures live
// only as long as a scope (a test's locals, a function's), so the event never calls it after they went.
// Removing after the event itself is gone does nothing.
class EventSubscription {
public:
    EventSubscription() = default;
    explicit EventSubscription(std::function<void()> remove) : remove_(std::move(remove)) {}
    EventSubscription(EventSubscription&& other) noexcept : remove_(std::exchange(other.remove_, nullptr)) {}
    EventSubscription& operator=(EventSubscription&& other) noexcept {
        if (this != &other) {
            Reset();
            remove_ = std::exchange(other.remove_, nullptr);
        }
        return *this;
    }
    EventSubscription(const EventSubscription&) = delete;
    EventSubscription& operator=(const EventSubscription&) = delete;
    ~EventSubscription() { Reset(); }

    // Removes the handler now.
    void Reset() {
        if (auto remove = std::exchange(remove_, nullptr))
            remove();
    }

private:
    std::function<void()> remove_;
};

}  // namespace engine
