#pragma once

#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/core/assets/AssetError.h"
#include "platform/core/assets/AssetRegistry.h"
#include "platform/core/object/Ref.h"
#include "platform/core/scene/PrefabLoadChain.h"

namespace engine {

class GameObject;
class Object;
class TypeInfo;

// Reads serialized fields of one scene or prefab document. It resolves references through the ids of
// the document's game objects and reports every problem as a logged error naming the file, the object,
// the component and the field, so that a bad value costs that value and nothing else.
class FieldReader {
public:
    using ObjectIds = std::unordered_map<std::int64_t, GameObject*>;

    // `externals` are the objects outside the document that a clone refers to ({"external": n}).
    FieldReader(std::string source, const ObjectIds& objects, const std::vector<Ref<Object>>& externals);

    const std::string& source() const { return source_; }
    // Names the object and the component whose fields follow, for the messages.
    void SetSubject(std::string_view object, std::string_view component = {});

    // Reads the JSON object `fields` into `self` (an Object* for engine objects, else the record).
    void ReadFields(const TypeInfo& type, void* self, const nlohmann::json& fields);

    // Runs read() with `step` (a field name, or "[index]") added to the field path of the messages.
    template <class F>
    void Within(std::string_view step, F&& read) {
        const std::size_t length = path_.size();
        if (!path_.empty() && step.front() != '[')
            path_ += '.';
        path_ += step;
        read();
        path_.resize(length);
    }

    void Error(std::string_view problem);
    // Logs a wrong-type error: what was expected against what the JSON holds.
    void WrongType(std::string_view expected, const nlohmann::json& value);
    int errorCount() const { return errorCount_; }

    // The object a reference names ({"object": id}, with "component" and "index" for a component, or
    // {"external": n}); nullptr for JSON null, and nullptr with an error logged when it names nothing.
    Object* ResolveReference(const nlohmann::json& reference);

    // The asset at {"path": ...} or {"key": ...}; nullptr for JSON null, and nullptr with an error
    // logged when the address is malformed or the asset cannot be loaded. A PrefabNestingError inside a
    // prefab's load goes on to fail that prefab too.
    template <class T>
    std::shared_ptr<T> LoadAsset(const nlohmann::json& address) {
        return Load<std::shared_ptr<T>>(address,
                                        [](const AssetAddress& at) { return AssetRegistry::Load<T>(at); });
    }

    // The same for engine objects that are assets. A type with AddressSettings (a reflected record) takes
    // more members in its address, read as that record's fields: one that cannot be read is logged and
    // left out of the address.
    template <class T>
    Ref<T> LoadObjectAsset(const nlohmann::json& address) {
        const auto load = [](const AssetAddress& at) { return AssetRegistry::LoadObject<T>(at); };
        if constexpr (requires { typename T::AddressSettings; }) {
            typename T::AddressSettings scratch{};
            return Load<Ref<T>>(address, load, {&TypeRegistry::Of<typename T::AddressSettings>(), &scratch});
        } else {
            return Load<Ref<T>>(address, load);
        }
    }

    // Whether the JSON value has the form of an asset address rather than an object reference.
    static bool IsAssetAddress(const nlohmann::json& value) {
        return value.is_object() && (value.contains("path") || value.contains("key"));
    }

private:
    // The record type an address's further members are read as, and one to read them into; both null
    // for a type whose address is its path or key alone.
    struct AddressSettings {
        const TypeInfo* type;
        void* scratch;
    };

    template <class Result, class LoadAt>
    Result Load(const nlohmann::json& address, LoadAt load, AddressSettings settings = {}) {
        const auto parsed = ParseAddress(address, settings);
        if (!parsed)
            return nullptr;
        try {
            return load(*parsed);
        } catch (const AssetError& error) {
            if (dynamic_cast<const PrefabNestingError*>(&error) != nullptr && PrefabLoadChain::loading())
                throw;
            Error(std::string("missing asset: ") + error.what());
            return nullptr;
        }
    }

    std::optional<AssetAddress> ParseAddress(const nlohmann::json& address, const AddressSettings& settings);
    std::string ReadableSettings(const nlohmann::json& address, const std::string& member,
                                 const AddressSettings& settings);
    Object* ResolveComponent(GameObject& owner, const nlohmann::json& reference);

    std::string source_;
    const ObjectIds& objects_;
    const std::vector<Ref<Object>>& externals_;
    std::string object_;
    std::string component_;
    std::string path_;
    int errorCount_ = 0;
};

}  // namespace engine
