#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/fsm/FsmArray.h"
#include "platform/fsm/FsmVar.h"

namespace engine {

// The variables of one state machine, by name. The Get forms never give none: a name with no
// variable of the asked kind gives a fresh variable of that name that belongs to no machine (an array
// of no element kind), so reading it gives the default and writing it changes nothing of the
// machine's. The Find forms give nothing then.
class FsmVariables {
public:
    // Room for `count` variables in all, so that adding them grows neither the list nor its index.
    void Reserve(std::size_t count);
    // Adds a variable with its kind's default value, or gives the existing one of that name.
    FsmVariable& Add(std::string name, FsmKind kind);
    FsmVariable& AddArray(std::string name, FsmKind elementKind);
    FsmVariable& AddObject(std::string name, std::string objectType);

    // The variable of that name, of any kind; nullptr when there is none.
    std::shared_ptr<FsmVariable> Find(std::string_view name) const;
    const std::vector<std::shared_ptr<FsmVariable>>& all() const { return variables_; }

    template <class T>
    std::optional<FsmVar<T>> Find(std::string_view name) const {
        auto variable = Find(name);
        if (variable == nullptr || variable->kind != KindOf<T>())
            return std::nullopt;
        return FsmVar<T>::Bound(std::move(variable));
    }
    template <class T>
    FsmVar<T> Get(std::string_view name) const {
        if (auto found = Find<T>(name))
            return *found;
        return FsmVar<T>::Bound(Detached(name, KindOf<T>()));
    }
    std::optional<FsmArray> FindArray(std::string_view name) const;
    FsmArray GetArray(std::string_view name) const;

    FsmBool GetFsmBool(std::string_view name) const { return Get<bool>(name); }
    FsmInt GetFsmInt(std::string_view name) const { return Get<int>(name); }
    FsmFloat GetFsmFloat(std::string_view name) const { return Get<float>(name); }
    FsmString GetFsmString(std::string_view name) const { return Get<std::string>(name); }
    FsmGameObject GetFsmGameObject(std::string_view name) const { return Get<Ref<GameObject>>(name); }
    FsmObject GetFsmObject(std::string_view name) const { return Get<Ref<Object>>(name); }
    FsmArray GetFsmArray(std::string_view name) const { return GetArray(name); }

    void Clear();

private:
    static std::shared_ptr<FsmVariable> Detached(std::string_view name, FsmKind kind);

    std::vector<std::shared_ptr<FsmVariable>> variables_;
    // Keyed by each variable's own name, which it keeps for its life.
    std::unordered_map<std::string_view, std::shared_ptr<FsmVariable>> byName_;
};

}  // namespace engine
