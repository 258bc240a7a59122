#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <utility>

#include "platform/core/reflect/FieldCodec.h"

namespace engine {

// A serialized reference to an entry of the content catalogue, by key. Scenes and prefabs store it
// as the key's text.
class AssetReference {
public:
    AssetReference() = default;
    explicit AssetReference(std::string key) : key_(std::move(key)) {}

    const std::string& RuntimeKey() const { return key_; }
    // A key is valid when it is not empty; whether the catalogue has it shows when it is loaded.
    bool RuntimeKeyIsValid() const { return !key_.empty(); }

private:
    std::string key_;
};

// An asset reference field: the key as a JSON text; null or "" for none.
template <>
struct FieldCodec<AssetReference> {
    static bool Read(const nlohmann::json& json, AssetReference& out, FieldReader& reader) {
        if (json.is_null()) {
            out = AssetReference();
            return true;
        }
        if (!json.is_string()) {
            reader.WrongType("the key of a content entry (a text)", json);
            return false;
        }
        out = AssetReference(json.get<std::string>());
        return true;
    }
    static nlohmann::json Write(const AssetReference& value, FieldWriter&) { return value.RuntimeKey(); }
};

}  // namespace engine
