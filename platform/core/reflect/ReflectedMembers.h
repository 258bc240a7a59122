#pragma once

#include <string>
#include <string_view>

#include "platform/core/object/Ref.h"

namespace engine {

class Component;
class GameObject;
class Object;
class TypeInfo;
struct FieldInfo;

// Lookups by name for settings that name a type or a member as text. Only registered types, their
// serialized fields and the methods they register in their Reflect are reachable, never other code.
class ReflectedMembers {
public:
    // Whether the registered type is a component type (one a game object can carry).
    static bool IsComponentType(const TypeInfo& type);
    // The object's first component whose registered type is `type` or declares it as a base.
    static Ref<Component> GetComponent(const GameObject& object, const TypeInfo& type);
    // The type's serialized field (or property) of that name, compared ignoring case.
    static const FieldInfo* FindField(const TypeInfo& type, std::string_view name);
    // Sets the object's serialized field `fieldName` (any case) from a text: a text field takes the
    // text as it is, a number or bool field the value the text spells. False, with nothing changed
    // and nothing logged, when there is no such field or the text does not fit it.
    static bool SetFromText(Object& target, std::string_view fieldName, const std::string& text);
    // Calls the object's registered parameterless method `methodName`, its name compared ignoring case
    // ("REFRESH" reaches "Refresh"); false when there is none.
    static bool InvokeParameterless(Object& target, std::string_view methodName);
};

}  // namespace engine
