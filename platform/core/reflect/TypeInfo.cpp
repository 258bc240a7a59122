/*
 * Answers questions about a type by following its chain of base types. Lookups of a single member
 * start at the type itself and climb, so the nearest declaration hides those further up. The
 * collecting methods recurse to the base before adding their own items, which puts the root's
 * first. Pointers handed out lead into the TypeInfo that declared the member.
 */
#include "platform/core/reflect/TypeInfo.h"

#include <algorithm>

#include "platform/core/object/Component.h"
#include "platform/core/reflect/NameCompare.h"

namespace engine {

// The pointer to member selects which list to search, so methods and fields share one climb
// through the bases.
template <class Item, class Matches>
const Item* TypeInfo::FindDeclared(std::vector<Item> TypeInfo::*declared, Matches matches) const {
    for (const TypeInfo* type = this; type != nullptr; type = type->base_) {
        const std::vector<Item>& items = type->*declared;
        auto found = std::find_if(items.begin(), items.end(), matches);
        // Points into the declaring type's vector, so it holds only until that vector grows.
        if (found != items.end())
            return &*found;
    }
    return nullptr;
}

const MethodInfo* TypeInfo::FindMethod(std::string_view name) const {
    return FindDeclared(&TypeInfo::methods_,
                        [name](const MethodInfo& method) { return method.name == name; });
}

const MethodInfo* TypeInfo::FindMethodIgnoringCase(std::string_view name) const {
    // The exact search covers the whole chain before case is ignored: with "OPEN" here and "Open"
    // in a base, asking for "Open" gives the base's method.
    if (const MethodInfo* exact = FindMethod(name))
        return exact;
    return FindDeclared(&TypeInfo::methods_,
                        [name](const MethodInfo& method) { return SameNameIgnoringCase(method.name, name); });
}

const FieldInfo* TypeInfo::FindField(std::string_view name) const {
    return FindDeclared(&TypeInfo::fields_, [name](const FieldInfo& field) { return field.name == name; });
}

std::vector<const FieldInfo*> TypeInfo::Fields() const {
    // Nothing is merged: a name declared by both a base and this type appears twice, the base's
    // first.
    std::vector<const FieldInfo*> fields =
        base_ != nullptr ? base_->Fields() : std::vector<const FieldInfo*>{};
    for (const FieldInfo& field : fields_)
        fields.push_back(&field);
    return fields;
}

std::vector<Companion> TypeInfo::Companions() const {
    // Works on a copy of the base's list, so the base's own stays untouched; repeated companions
    // are kept.
    std::vector<Companion> companions = base_ != nullptr ? base_->Companions() : std::vector<Companion>{};
    companions.insert(companions.end(), companions_.begin(), companions_.end());
    return companions;
}

bool TypeInfo::Requires(std::string_view field) const {
    // Each level holds the names marked in its own Reflect, so a derived type can require a base's
    // field without the base itself requiring it.
    for (const TypeInfo* type = this; type != nullptr; type = type->base_) {
        if (std::find(type->required_.begin(), type->required_.end(), field) != type->required_.end())
            return true;
    }
    return false;
}

bool TypeInfo::IsA(const TypeInfo& other) const {
    for (const TypeInfo* type = this; type != nullptr; type = type->base_) {
        // Compares addresses, not names, so it relies on each type having a single TypeInfo. A
        // type counts as being itself.
        if (type == &other)
            return true;
    }
    return false;
}

std::shared_ptr<Component> TypeInfo::CreateComponent() const {
    return factory_ ? factory_() : nullptr;
}

}  // namespace engine
