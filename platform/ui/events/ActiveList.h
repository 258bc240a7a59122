#pragma once

#include <algorithm>
#include <vector>

namespace engine {

// The running instances of a UI type, in the order they started running, for the per-frame UI update
// and the event system to walk without searching the world.
template <class T>
class ActiveList {
public:
    static void Add(T& item) {
        auto& list = items();
        if (std::find(list.begin(), list.end(), &item) == list.end())
            list.push_back(&item);
    }
    static void Remove(T& item) { std::erase(items(), &item); }
    // A copy, so that the caller may enable and disable instances while it walks it.
    static std::vector<T*> Snapshot() { return items(); }
    static T* First() { return items().empty() ? nullptr : items().front(); }

private:
    static std::vector<T*>& items() {
        static std::vector<T*> list;
        return list;
    }
};

}  // namespace engine
