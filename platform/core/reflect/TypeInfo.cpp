#include "platform/core/reflect/TypeInfo.h"

#include <algorithm>

#include "platform/core/object/Component.h"

namespace engine {

template <class Item>
const Item* TypeInfo::FindDeclared(std::vector<Item> TypeInfo::*declared, std::string_view name) const {
    for (const TypeInfo* type = this; type != nullptr; type = type->base_) {
        const std::vector<Item>& items = type->*declared;
        auto found =
            std::find_if(items.begin(), items.end(), [&](const Item& item) { return item.name == name; });
        if (found != items.end())
            return &*found;
    }
    return nullptr;
}

const MethodInfo* TypeInfo::FindMethod(std::string_view name) const {
    return FindDeclared(&TypeInfo::methods_, name);
}

const FieldInfo* TypeInfo::FindField(std::string_view name) const {
    return FindDeclared(&TypeInfo::fields_, name);
}

std::vector<const FieldInfo*> TypeInfo::Fields() const {
    std::vector<const FieldInfo*> fields =
        base_ != nullptr ? base_->Fields() : std::vector<const FieldInfo*>{};
    for (const FieldInfo& field : fields_)
        fields.push_back(&field);
    return fields;
}

bool TypeInfo::IsA(const TypeInfo& other) const {
    for (const TypeInfo* type = this; type != nullptr; type = type->base_) {
        if (type == &other)
            return true;
    }
    return false;
}

std::shared_ptr<Component> TypeInfo::CreateComponent() const {
    return factory_ ? factory_() : nullptr;
}

}  // namespace engine
