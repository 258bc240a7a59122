/*
 * Produces the JSON that FieldReader reads back, with each field's write function calling into the
 * writer again for references, which become ids or entries in the externals list.
 */
#include "platform/core/reflect/FieldWriter.h"

#include "platform/core/object/GameObject.h"
#include "platform/core/reflect/TypeInfo.h"

namespace engine {

nlohmann::json FieldWriter::WriteFields(const TypeInfo& type, const void* self) {
    nlohmann::json fields = nlohmann::json::object();
    for (const FieldInfo* field : type.Fields())
        fields[field->name] = field->write(self, *this);
    return fields;
}

nlohmann::json FieldWriter::WriteReference(const Object* target) {
    // A destroyed target is written as null, just like an empty reference.
    if (target == nullptr || !target->alive())
        return nullptr;
    const auto* component = dynamic_cast<const Component*>(target);
    const GameObject* owner =
        component != nullptr ? &component->gameObject() : dynamic_cast<const GameObject*>(target);
    auto id = owner != nullptr ? ids_.find(owner) : ids_.end();
    if (id == ids_.end())
        return WriteExternal(*target);
    nlohmann::json reference = {{"object", id->second}};
    if (component == nullptr)
        return reference;
    const TypeInfo& type = component->type();
    std::size_t index = 0;
    // Counts earlier siblings that also pass IsA, so the second match gets index 1; index 0 is
    // omitted because the reader defaults to it.
    for (const auto& sibling : owner->components()) {
        if (sibling.get() == component)
            break;
        if (sibling->type().IsA(type))
            ++index;
    }
    reference["component"] = type.name();
    if (index != 0)
        reference["index"] = index;
    return reference;
}

// The entry's position is its id, so externals() must reach the reader in this order. A target
// written twice gets two entries.
nlohmann::json FieldWriter::WriteExternal(const Object& target) {
    externals_.emplace_back(const_cast<Object*>(&target));
    return {{"external", externals_.size() - 1}};
}

}  // namespace engine
