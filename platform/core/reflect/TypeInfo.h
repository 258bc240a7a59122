#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/object/LifecycleCallback.h"
#include "platform/core/reflect/Companion.h"
#include "platform/core/reflect/FieldInfo.h"
#include "platform/core/reflect/MethodInfo.h"

namespace engine {

class Component;

// What the engine knows of one object type: its name, its base type, the methods that can be called
// by name, its serialized fields and which per-frame messages it overrides.
class TypeInfo {
public:
    const std::string& name() const { return name_; }
    const TypeInfo* base() const { return base_; }
    // The method declared by this type or the nearest base that declares it; nullptr if none.
    const MethodInfo* FindMethod(std::string_view name) const;
    // As FindMethod, with the name compared ignoring ASCII case; an exact match wins.
    const MethodInfo* FindMethodIgnoringCase(std::string_view name) const;
    // The serialized field declared by this type or the nearest base that declares it; nullptr if none.
    const FieldInfo* FindField(std::string_view name) const;
    // Every serialized field, those of the bases first, each in declaration order.
    std::vector<const FieldInfo*> Fields() const;
    // What this type declares itself, in declaration order, without its bases'.
    const std::vector<FieldInfo>& DeclaredFields() const { return fields_; }
    const std::vector<MethodInfo>& DeclaredMethods() const { return methods_; }
    // The components it needs beside it, those of the bases first.
    std::vector<Companion> Companions() const;
    // Whether the field, its own or a base's, is one the type cannot act without: a scene must set it.
    bool Requires(std::string_view field) const;
    bool Overrides(LifecycleCallback callback) const {
        return (callbacks_ & static_cast<unsigned>(callback)) != 0;
    }
    bool IsA(const TypeInfo& other) const;
    // A new component of this type; nullptr for types that are not creatable components.
    std::shared_ptr<Component> CreateComponent() const;
    bool IsCreatableComponent() const { return factory_ != nullptr; }

private:
    template <class>
    friend class TypeBuilder;
    friend class TypeRegistry;

    template <class Item, class Matches>
    const Item* FindDeclared(std::vector<Item> TypeInfo::*declared, Matches matches) const;

    std::string name_;
    const TypeInfo* base_ = nullptr;
    std::vector<MethodInfo> methods_;
    std::vector<FieldInfo> fields_;
    std::vector<Companion> companions_;
    std::vector<std::string> required_;
    unsigned callbacks_ = 0;
    std::shared_ptr<Component> (*factory_)() = nullptr;
};

}  // namespace engine
