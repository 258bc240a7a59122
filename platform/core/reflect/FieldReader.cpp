/*
 * Reads a document's JSON fields into live objects and goes on after a bad value. ReadFields looks
 * up each JSON key in the TypeInfo and hands the value to that field's read function, which gets
 * this reader too and can call back into it for nested records, references and assets. They share
 * the subject and field path that Error puts in its message, so SetSubject has to come before the
 * fields it names. ResolveReference takes the JSON that FieldWriter::WriteReference produces,
 * while ParseAddress checks an asset address before the header's Load passes it on.
 */
#include "platform/core/reflect/FieldReader.h"

#include "platform/core/app/Debug.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/core/reflect/TypeInfo.h"

namespace engine {
namespace {

// Gives the engine's own types the names scenes use for them.
void RegisterCoreTypes() {
    // The static's initializer runs once, so constructing further readers doesn't register the
    // types again.
    static const bool registered = [] {
        RegisterType<GameObject>("GameObject");
        RegisterType<Transform>("Transform");
        return true;
    }();
    (void)registered;
}

}  // namespace

// Keeps references to `objects` and `externals`, not copies, so both must outlive the reader.
FieldReader::FieldReader(std::string source, const ObjectIds& objects,
                         const std::vector<Ref<Object>>& externals)
    : source_(std::move(source)), objects_(objects), externals_(externals) {
    RegisterCoreTypes();
}

void FieldReader::SetSubject(std::string_view object, std::string_view component) {
    // Assigned rather than moved in: the texts keep their storage from one subject to the next.
    object_.assign(object);
    component_.assign(component);
    path_.clear();
}

void FieldReader::ReadFields(const TypeInfo& type, void* self, const nlohmann::json& fields) {
    if (!fields.is_object()) {
        WrongType("an object of fields", fields);
        return;
    }
    for (const auto& item : fields.items()) {
        const std::string& name = item.key();
        const nlohmann::json& value = item.value();
        Within(name, [&] {
            // Looked up inside Within so that the unknown-field message already carries the name
            // in its path.
            const FieldInfo* field = type.FindField(name);
            if (field == nullptr) {
                Error("unknown field of '" + type.name() + "'");
                return;
            }
            field->read(self, value, *this);
        });
    }
}

// Builds, for example, "a.json: object Door, component 'Lock', field 'keys[2]': problem", leaving
// out empty parts. ReadableSettings relies on the count rising with every error.
void FieldReader::Error(std::string_view problem) {
    ++errorCount_;
    std::string message = source_;
    if (!object_.empty())
        message += ": object " + object_;
    if (!component_.empty())
        message += ", component '" + component_ + "'";
    if (!path_.empty())
        message += ", field '" + path_ + "'";
    message += ": ";
    message += problem;
    Debug::LogError(message);
}

void FieldReader::WrongType(std::string_view expected, const nlohmann::json& value) {
    Error("wrong value type: expected " + std::string(expected) + ", got " + value.type_name());
}

Object* FieldReader::ResolveReference(const nlohmann::json& reference) {
    if (reference.is_null())
        return nullptr;
    // Tested before "object", so a reference holding both members is resolved as an external one.
    if (reference.is_object() && reference.contains("external")) {
        const auto& index = reference["external"];
        if (index.is_number_integer() && index.get<std::int64_t>() >= 0 &&
            index.get<std::size_t>() < externals_.size())
            return externals_[index.get<std::size_t>()].get();
        Error("dangling reference: no external object " + index.dump());
        return nullptr;
    }
    if (!reference.is_object() || !reference.contains("object") || !reference["object"].is_number_integer()) {
        WrongType("a reference {\"object\": id} or null", reference);
        return nullptr;
    }
    const auto id = reference["object"].get<std::int64_t>();
    auto found = objects_.find(id);
    if (found == objects_.end()) {
        Error("dangling reference: no object with id " + std::to_string(id) + " in " + source_);
        return nullptr;
    }
    if (!reference.contains("component"))
        return found->second;
    return ResolveComponent(*found->second, reference);
}

Object* FieldReader::ResolveComponent(GameObject& owner, const nlohmann::json& reference) {
    const auto& typeName = reference["component"];
    const nlohmann::json indexValue = reference.value("index", nlohmann::json(0));
    if (!typeName.is_string() || !indexValue.is_number_integer() || indexValue.get<std::int64_t>() < 0) {
        WrongType("a component type name and an optional index", reference);
        return nullptr;
    }
    const TypeInfo* type = TypeRegistry::Find(typeName.get<std::string>());
    auto index = indexValue.get<std::size_t>();
    if (type != nullptr) {
        for (const auto& component : owner.components()) {
            // The index counts only components that pass IsA, because && skips the decrement for
            // the others. With index 1 and matches at positions 0 and 2, the first match lowers it
            // to 0 and the second is returned. WriteReference counts the same way, so the two must
            // change together.
            if (component->type().IsA(*type) && index-- == 0)
                return component.get();
        }
    }
    // Reached both when the type name is unregistered and when the owner has too few matching
    // components.
    Error("dangling reference: object " + reference["object"].dump() + " has no component '" +
          typeName.get<std::string>() + "' at index " + indexValue.dump());
    return nullptr;
}

std::optional<AssetAddress> FieldReader::ParseAddress(const nlohmann::json& address,
                                                      const AddressSettings& settings) {
    if (address.is_null())
        return std::nullopt;
    const bool byPath = address.is_object() && address.contains("path");
    const std::string member = byPath ? "path" : "key";
    // The != demands exactly one of "path" and "key": with both it compares true with true, with
    // neither false with false, and either way address[member] is not evaluated. Further members
    // are accepted only if there is a settings type to read them as.
    if (address.is_object() && byPath != address.contains("key") && address[member].is_string() &&
        (address.size() == 1 || settings.type != nullptr))
        return AssetAddress{byPath ? AssetAddress::Kind::Path : AssetAddress::Kind::Key,
                            address[member].get<std::string>(), ReadableSettings(address, member, settings)};
    WrongType("an asset address {\"path\": ...} or {\"key\": ...} or null", address);
    return std::nullopt;
}

// The address's members beside `member` that read as fields of the settings record, as compact JSON.
std::string FieldReader::ReadableSettings(const nlohmann::json& address, const std::string& member,
                                          const AddressSettings& settings) {
    nlohmann::json readable = nlohmann::json::object();
    for (const auto& item : address.items()) {
        if (item.key() == member)
            continue;
        nlohmann::json one = nlohmann::json::object();
        one[item.key()] = item.value();
        // Each member is read alone into the scratch record, so a changed count means this member
        // failed. The scratch values serve only as a trial; the address gets the original JSON. A
        // null settings.type is not dereferenced, since ParseAddress then admits just the one
        // member skipped above.
        const int errorsBefore = errorCount_;
        ReadFields(*settings.type, settings.scratch, one);
        if (errorCount_ == errorsBefore)
            readable[item.key()] = item.value();
    }
    return readable.empty() ? std::string() : readable.dump();
}

}  // namespace engine
