/*
 * Reaches components, fields and methods of live objects through names given as text, using each
 * object's TypeInfo. Setting a field goes through JSON: the field's current value is written out
 * to learn its kind, the text is turned into a value of that kind, and the field's own reader
 * stores it. Invoking a method goes through the type's registered call.
 */
#include "platform/core/reflect/ReflectedMembers.h"

#include <nlohmann/json.hpp>

#include "platform/core/object/Component.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/reflect/FieldReader.h"
#include "platform/core/reflect/FieldWriter.h"
#include "platform/core/reflect/NameCompare.h"
#include "platform/core/reflect/TypeInfo.h"
#include "platform/core/reflect/TypeRegistry.h"

namespace engine {
namespace {

// The JSON value the text stands for in a field whose current value is `current`; discarded when
// the text does not spell a value of the same JSON kind.
nlohmann::json ValueFor(const nlohmann::json& current, const std::string& text) {
    // Taken without parsing, so "12" or "true" stays text and needs no quotes.
    if (current.is_string())
        return text;
    // The last argument turns exceptions off: malformed text gives a discarded value, which is
    // neither number nor boolean and so is refused below.
    nlohmann::json spelled = nlohmann::json::parse(text, nullptr, false);
    // Any two numbers count as the same kind, so "2.5" passes here for an integer field, while
    // "true" does not. A field whose current value is an object, array or null is always refused.
    const bool sameKind =
        (current.is_number() && spelled.is_number()) || (current.is_boolean() && spelled.is_boolean());
    return sameKind ? spelled : nlohmann::json(nlohmann::json::value_t::discarded);
}

}  // namespace

bool ReflectedMembers::IsComponentType(const TypeInfo& type) {
    // The second test covers component types that have no factory, and Component itself.
    return type.IsCreatableComponent() || type.IsA(TypeRegistry::Of<Component>());
}

Ref<Component> ReflectedMembers::GetComponent(const GameObject& object, const TypeInfo& type) {
    for (const std::shared_ptr<Component>& component : object.components())
        if (component->type().IsA(type))
            return Ref<Component>(component.get());
    return {};
}

const FieldInfo* ReflectedMembers::FindField(const TypeInfo& type, std::string_view name) {
    // Fields() lists the bases first, so if a base and a derived type have names differing at most
    // in case, the base's field is returned.
    for (const FieldInfo* field : type.Fields())
        if (SameNameIgnoringCase(field->name, name))
            return field;
    return nullptr;
}

bool ReflectedMembers::SetFromText(Object& target, std::string_view fieldName, const std::string& text) {
    const FieldInfo* field = FindField(target.type(), fieldName);
    if (field == nullptr)
        return false;
    FieldWriter writer({});
    // Writing only samples the current value; for a property this runs its getter.
    const nlohmann::json value = ValueFor(field->write(&target, writer), text);
    if (value.is_discarded())
        return false;
    FieldReader reader("text", {}, {});
    field->read(&target, value, reader);
    return reader.errorCount() == 0;
}

bool ReflectedMembers::InvokeParameterless(Object& target, std::string_view methodName) {
    const MethodInfo* method = target.type().FindMethodIgnoringCase(methodName);
    // Only the method the lookup settles on is considered; if it takes parameters, no other of the
    // same name is tried.
    if (method == nullptr || !method->parameters.empty())
        return false;
    // The call registered for a parameterless method ignores its argument, so an empty one will
    // do.
    method->call(target, Argument{});
    return true;
}

}  // namespace engine
