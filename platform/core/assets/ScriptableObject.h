#pragma once

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/core/assets/Asset.h"
#include "platform/core/assets/AssetError.h"
#include "platform/core/assets/AssetRegistry.h"
#include "platform/core/reflect/NamedEntries.h"
#include "platform/core/reflect/TypeRegistry.h"

namespace engine {

// Base of data assets: a JSON file of the content folder names a registered type and its fields,
//
//     {"type": "GreetingTable", "fields": {"greeting": "hello", "next": {"path": "tables/other.json"}}}
//
// and fields that hold assets name them by path, so assets refer to one another. A type is registered
// once with RegisterScriptableObject<T>("Name"), which also lets std::shared_ptr<T> fields (of a scene
// or of other data assets) load it; a base that cannot be made on its own, registered the same way,
// loads any registered type derived from it.
class ScriptableObject : public Asset {
public:
    ~ScriptableObject() override = default;

    // The asset in `file`, read within the data size limit. Throws AssetError naming the file when it
    // cannot be read, is no JSON object or names no registered type; a bad field is logged and keeps
    // the type's default.
    static std::shared_ptr<ScriptableObject> Load(const std::filesystem::path& file);
    static std::shared_ptr<ScriptableObject> FromJson(const nlohmann::json& json, const std::string& source);

    template <class T>
    static void Register(std::string name);

protected:
    ScriptableObject() = default;

private:
    struct Factory {
        std::string name;
        const TypeInfo* type = nullptr;
        std::shared_ptr<ScriptableObject> (*create)() = nullptr;
        void* (*self)(ScriptableObject&) = nullptr;
    };
    static NamedEntries<Factory>& Factories();
    static void AddFactory(Factory factory);
    static const Factory* FindFactory(std::string_view name);
    static std::shared_ptr<ScriptableObject> LoadFromContent(const AssetAddress& address);
};

template <class T>
void ScriptableObject::Register(std::string name) {
    static_assert(std::is_base_of_v<ScriptableObject, T>, "data assets derive from ScriptableObject");
    RegisterType<T>(name);
    if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>) {
        AddFactory({std::move(name), &TypeRegistry::Of<T>(),
                    []() -> std::shared_ptr<ScriptableObject> { return std::make_shared<T>(); },
                    [](ScriptableObject& asset) -> void* { return static_cast<T*>(&asset); }});
    }
    AssetRegistry::Register<T>([](const AssetAddress& address) {
        auto typed = std::dynamic_pointer_cast<T>(LoadFromContent(address));
        if (typed == nullptr)
            throw AssetError(address.Describe() + " is not a '" + TypeRegistry::Of<T>().name() + "'");
        return typed;
    });
}

template <class T>
void RegisterScriptableObject(std::string name) {
    ScriptableObject::Register<T>(std::move(name));
}

}  // namespace engine
