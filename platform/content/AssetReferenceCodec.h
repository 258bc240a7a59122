#pragma once

#include "platform/content/AssetReference.h"
#include "platform/core/FieldCodec.h"

namespace engine {

// Asset references in scenes and prefabs: the key's text; null or an empty text is no reference.
template <>
struct FieldCodec<AssetReference> {
    static bool Read(const nlohmann::json& json, AssetReference& out, FieldReader& reader) {
        if (json.is_null()) {
            out = AssetReference();
            return true;
        }
        if (!json.is_string()) {
            reader.WrongType("the key of a content entry", json);
            return false;
        }
        out = AssetReference(json.get<std::string>());
        return true;
    }
    static nlohmann::json Write(const AssetReference& value, FieldWriter&) {
        if (!value.RuntimeKeyIsValid())
            return nullptr;
        return value.RuntimeKey();
    }
};

}  // namespace engine
