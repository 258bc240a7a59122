#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/loop/RunGuarded.h"
#include "platform/core/object/EventSubscription.h"
#include "platform/core/object/Object.h"
#include "platform/core/object/OwnedCallback.h"

namespace engine {

// A multicast callback: handlers are added and removed, and Invoke calls each with the arguments,
// in the order they were added. A handler may add or remove handlers (itself included) while it
// runs: removed ones are not called any more, added ones from the next Invoke on. An exception in
// a handler is logged (with the handler's object, if it has one) and the others still run.
// A handler is added with the object it belongs to (event.Add(*this, &Type::Method) or
// event.Add(*this, [this] { ... })), and is skipped once that object's storage is gone; only a handler
// that captures nothing goes without one.
template <class... Args>
class MulticastEvent {
public:
    using Handler = OwnedCallback<Args...>;
    // Identifies an added handler, for Remove.
    using HandlerId = int;

    HandlerId Add(Handler handler) { return AddEntry(std::move(handler)); }
    template <class Owner, class F>
    HandlerId Add(Owner& owner, F&& function) {
        return AddEntry(Handler(owner, std::forward<F>(function)));
    }
    // A handler removed when the returned subscription goes, for one that captures a scope's locals
    // (a test's): it may capture anything that outlives the subscription.
    template <class F>
    requires std::invocable<F&, Args...>
    [[nodiscard]] EventSubscription Subscribe(F function) {
        const HandlerId id = AddEntry(Handler(ScopedHandlerKey{}, std::move(function)));
        return EventSubscription([state = std::weak_ptr<State>(state_), id] {
            if (const auto live = state.lock())
                live->Remove(id);
        });
    }
    bool Remove(HandlerId id) { return state_->Remove(id); }
    void Clear() {
        for (auto& entry : state_->entries) {
            entry.handler = {};
        }
        state_->removed = state_->entries.size();
    }
    std::size_t handlerCount() const { return state_->entries.size() - state_->removed; }
    // Makes room for `count` more handlers, so that adding them later allocates nothing.
    void Reserve(std::size_t count) { state_->entries.reserve(state_->entries.size() + count); }

    void Invoke(Args... args) {
        // The handlers of this call; removals made meanwhile show through the shared state, which a
        // handler destroying the event's owner keeps alive.
        const auto state = state_;
        state->Compact();
        const std::size_t count = state->entries.size();
        ++state->raising;
        for (std::size_t i = 0; i < count; ++i) {
            const Handler handler = state->entries[i].handler;
            if (!handler)
                continue;
            const std::shared_ptr<const Object> owner = handler.owner();
            RunGuarded(owner.get(), [&] { handler(args...); });
        }
        --state->raising;
    }

private:
    struct Entry {
        HandlerId id;
        Handler handler;
    };
    struct State {
        bool Remove(HandlerId id) {
            for (auto& entry : entries) {
                if (entry.id == id && entry.handler) {
                    entry.handler = {};
                    ++removed;
                    return true;
                }
            }
            return false;
        }
        void Compact() {
            if (raising != 0 || removed == 0)
                return;
            std::erase_if(entries, [](const Entry& entry) { return !entry.handler; });
            removed = 0;
        }

        std::vector<Entry> entries;
        std::size_t removed = 0;
        int raising = 0;
    };

    HandlerId AddEntry(Handler handler) {
        const HandlerId id = nextId_++;
        state_->entries.push_back({id, std::move(handler)});
        return id;
    }

    std::shared_ptr<State> state_ = std::make_shared<State>();
    HandlerId nextId_ = 1;
};

}  // namespace engine
