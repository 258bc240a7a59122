#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "platform/content/AssetReference.h"
#include "platform/core/reflect/FieldCodec.h"

namespace engine {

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
