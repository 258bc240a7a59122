/*
 * Keeps a machine's variables in a list in order of adding, with an index by name beside it. Both
 * share ownership of each variable, and so do the settings bound to it. Lookups that must give
 * something fall back to a detached variable, which enters neither the list nor the index.
 */
#include "platform/fsm/FsmVariables.h"

namespace engine {

void FsmVariables::Reserve(std::size_t count) {
    variables_.reserve(count);
    byName_.reserve(count);
}

FsmVariable& FsmVariables::Add(std::string name, FsmKind kind) {
    if (auto existing = Find(name))
        return *existing;
    auto& added = *variables_.emplace_back(Detached(name, kind));
    // The key is a view of the variable's own name, not of the parameter, which ends with this
    // call. The variable stays at its heap address when the list grows, so the view holds as long
    // as the name is not changed.
    byName_.emplace(added.name, variables_.back());
    if (kind == FsmKind::Array)
        added.elementKind = FsmKind::String;
    return added;
}

FsmVariable& FsmVariables::AddArray(std::string name, FsmKind elementKind) {
    FsmVariable& array = Add(std::move(name), FsmKind::Array);
    array.elementKind = elementKind;
    return array;
}

FsmVariable& FsmVariables::AddObject(std::string name, std::string objectType) {
    FsmVariable& object = Add(std::move(name), FsmKind::Object);
    object.objectType = std::move(objectType);
    return object;
}

std::shared_ptr<FsmVariable> FsmVariables::Find(std::string_view name) const {
    const auto found = byName_.find(name);
    return found != byName_.end() ? found->second : nullptr;
}

// Settings already bound keep their variables alive, but the machine no longer finds them.
void FsmVariables::Clear() {
    byName_.clear();
    variables_.clear();
}

std::optional<FsmArray> FsmVariables::FindArray(std::string_view name) const {
    auto variable = Find(name);
    if (variable == nullptr || variable->kind != FsmKind::Array)
        return std::nullopt;
    return FsmArray::Bound(std::move(variable));
}

FsmArray FsmVariables::GetArray(std::string_view name) const {
    if (auto found = FindArray(name))
        return *found;
    return FsmArray::Bound(Detached(name, FsmKind::Array));
}

std::shared_ptr<FsmVariable> FsmVariables::Detached(std::string_view name, FsmKind kind) {
    auto variable = std::make_shared<FsmVariable>();
    variable->name = std::string(name);
    variable->kind = kind;
    variable->value = DefaultValueOf(kind);
    return variable;
}

}  // namespace engine
