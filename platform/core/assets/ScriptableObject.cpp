/*
 * Builds data assets from JSON: the "type" name picks a registered factory, the factory makes a
 * default object, and the fields given are read over it. Loading by file or by content address
 * ends in the same FromJson. A type has to be registered before its first load, since an unknown
 * name throws.
 */
#include "platform/core/assets/ScriptableObject.h"

#include "platform/core/assets/ContentFolder.h"
#include "platform/core/assets/InputFile.h"
#include "platform/core/assets/JsonFile.h"
#include "platform/core/assets/TextAsset.h"
#include "platform/core/reflect/FieldReader.h"
#include "platform/core/reflect/NamedEntries.h"

namespace engine {

std::shared_ptr<ScriptableObject> ScriptableObject::Load(const std::filesystem::path& file) {
    return FromJson(JsonFile::Read(file, InputFileLimit::kData), file.string());
}

std::shared_ptr<ScriptableObject> ScriptableObject::FromJson(const nlohmann::json& json,
                                                             const std::string& source) {
    // The order of the tests matters: on a const JSON object, operator[] may only be used with a
    // key that is there.
    if (!json.is_object() || !json.contains("type") || !json["type"].is_string())
        throw AssetError(source + ": a data asset is a JSON object {\"type\", \"fields\"}");
    const std::string typeName = json["type"].get<std::string>();
    const Factory* factory = FindFactory(typeName);
    if (factory == nullptr)
        throw AssetError(source + ": '" + typeName + "' is no registered data asset type");
    std::shared_ptr<ScriptableObject> asset = factory->create();
    if (json.contains("fields")) {
        const FieldReader::ObjectIds noObjects;
        const std::vector<Ref<Object>> noExternals;
        FieldReader reader(source, noObjects, noExternals);
        reader.SetSubject("'" + typeName + "'");
        // The reader takes an untyped pointer, so self first casts to the registered type, whose
        // address can differ from that of its ScriptableObject base.
        reader.ReadFields(*factory->type, factory->self(*asset), json["fields"]);
    }
    return asset;
}

NamedEntries<ScriptableObject::Factory>& ScriptableObject::Factories() {
    // Made on first use, so a type can register during static initialisation, whatever the order
    // of the source files.
    static NamedEntries<Factory> factories;
    return factories;
}

void ScriptableObject::AddFactory(Factory factory) {
    Factories().Put(std::move(factory));
}

const ScriptableObject::Factory* ScriptableObject::FindFactory(std::string_view name) {
    return Factories().Find(name);
}

std::shared_ptr<ScriptableObject> ScriptableObject::LoadFromContent(const AssetAddress& address) {
    return Load(ContentFolder::RequireFile(TextAsset::RequirePath(address)));
}

}  // namespace engine
