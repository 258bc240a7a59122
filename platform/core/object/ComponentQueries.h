#pragma once

#include <vector>

#include "platform/core/object/Ref.h"

namespace engine {

// Component lookups by class or interface, shared by GameObject and Component (which searches its
// game object). The InChildren / InParent forms search the game object first, then its descendants
// depth first / its ancestors, skipping inactive game objects unless includeInactive is set.
// Defined in GameObject.h.
template <class Self>
class ComponentQueries {
public:
    // Asked every frame in many places, so it gathers no list.
    template <class T>
    Ref<T> GetComponent() const;
    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        return Query<T>(Scope::Own, true, false);
    }
    template <class T>
    Ref<T> GetComponentInChildren(bool includeInactive = false) const {
        return First(Query<T>(Scope::Children, includeInactive, true));
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const {
        return Query<T>(Scope::Children, includeInactive, false);
    }
    template <class T>
    Ref<T> GetComponentInParent(bool includeInactive = false) const {
        return First(Query<T>(Scope::Parents, includeInactive, true));
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInParent(bool includeInactive = false) const {
        return Query<T>(Scope::Parents, includeInactive, false);
    }

private:
    enum class Scope { Own, Children, Parents };

    template <class T>
    std::vector<Ref<T>> Query(Scope scope, bool includeInactive, bool firstOnly) const;
    template <class T>
    static Ref<T> First(const std::vector<Ref<T>>& found) {
        return found.empty() ? Ref<T>() : found.front();
    }
};

}  // namespace engine
