#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/loop/RunGuarded.h"
#include "platform/core/object/Object.h"

namespace engine {

// A multicast callback: handlers are added and removed, and Invoke calls each with the arguments,
// in the order they were added. A handler may add or remove handlers (itself included) while it
// runs: removed ones are not called any more, added ones from the next Invoke on. An exception in
// a handler is logged (with the handler's object, if it has one) and the others still run.
template <class... Args>
class MulticastEvent {
public:
    using Handler = std::function<void(Args...)>;
    // Identifies an added handler, for Remove.
    using HandlerId = int;

    HandlerId Add(Handler handler) { return AddEntry(std::move(handler), nullptr); }
    // A handler on a method of an engine object: the object's storage is kept while the handler is
    // added, so the call is safe even after the object was destroyed.
    template <class T, class C, class R, class... P>
    requires std::is_base_of_v<C, T> && std::is_base_of_v<Object, T> HandlerId Add(T& target,
                                                                                   R (C::*method)(P...)) {
        std::shared_ptr<Object> keep = target.weak_from_this().lock();
        T* object = &target;
        return AddEntry([object, method](Args... args) { (object->*method)(args...); }, std::move(keep));
    }
    bool Remove(HandlerId id) {
        for (auto& entry : *entries_) {
            if (entry.id == id && entry.handler) {
                entry.handler = nullptr;
                entry.keepAlive.reset();
                ++removed_;
                return true;
            }
        }
        return false;
    }
    void Clear() {
        for (auto& entry : *entries_) {
            entry.handler = nullptr;
            entry.keepAlive.reset();
        }
        removed_ = entries_->size();
    }
    std::size_t handlerCount() const { return entries_->size() - removed_; }

    void Invoke(Args... args) {
        Compact();
        // The handlers of this call; removals made meanwhile show through the shared entries.
        const auto entries = entries_;
        const std::size_t count = entries->size();
        ++raising_;
        for (std::size_t i = 0; i < count; ++i) {
            Handler handler = (*entries)[i].handler;
            if (handler)
                RunGuarded((*entries)[i].keepAlive.get(), [&] { handler(args...); });
        }
        --raising_;
    }

private:
    struct Entry {
        HandlerId id;
        Handler handler;
        std::shared_ptr<Object> keepAlive;
    };

    HandlerId AddEntry(Handler handler, std::shared_ptr<Object> keepAlive) {
        const HandlerId id = nextId_++;
        entries_->push_back({id, std::move(handler), std::move(keepAlive)});
        return id;
    }
    void Compact() {
        if (raising_ != 0 || removed_ == 0)
            return;
        std::erase_if(*entries_, [](const Entry& entry) { return !entry.handler; });
        removed_ = 0;
    }

    std::shared_ptr<std::vector<Entry>> entries_ = std::make_shared<std::vector<Entry>>();
    HandlerId nextId_ = 1;
    std::size_t removed_ = 0;
    int raising_ = 0;
};

}  // namespace engine
