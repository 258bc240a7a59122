/*
 * Converts an object entry to and from JSON, leaving its validator list to the codec for vectors
 * of shared validators.
 */
#pragma once

// How an object entry is read from scene JSON: {"name": text, "validators": [asset addresses]}.

#include "platform/core/reflect/FieldCodec.h"
#include "src/coding/checker/rules/ObjectEntry.h"

namespace engine {

template <>
struct FieldCodec<brenloch::ObjectEntry> {
    using Validators = std::vector<std::shared_ptr<brenloch::LineValidator>>;

    static bool Read(const nlohmann::json& json, brenloch::ObjectEntry& out, FieldReader& reader) {
        // The object test comes first because value() throws on other JSON types. A missing name
        // falls back to null, so it is refused just like a name that is not text.
        if (!json.is_object() || !json.value("name", nlohmann::json()).is_string()) {
            reader.WrongType("an object entry {\"name\", \"validators\"}", json);
            return false;
        }
        out.name = json["name"].get<std::string>();
        // The list is optional, and the entry counts as read whatever the list's own codec
        // returns.
        if (json.contains("validators"))
            reader.Within("validators",
                          [&] { FieldCodec<Validators>::Read(json["validators"], out.validators, reader); });
        return true;
    }
    static nlohmann::json Write(const brenloch::ObjectEntry& value, FieldWriter& writer) {
        return {{"name", value.name},
                {"validators", FieldCodec<Validators>::Write(value.validators, writer)}};
    }
};

}  // namespace engine
