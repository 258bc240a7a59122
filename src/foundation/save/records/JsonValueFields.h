#pragma once

// A record's free JSON value (a saved reference the game keeps but does not read) as a scene gives it:
// any JSON value, taken as it stands.

#include "platform/core/reflect/FieldCodec.h"
#include "src/foundation/save/records/JsonRecord.h"

namespace engine {

template <>
struct FieldCodec<brenloch::Json> {
    static bool Read(const nlohmann::json& json, brenloch::Json& out, FieldReader&) {
        out = brenloch::Json(json);
        return true;
    }
    static nlohmann::json Write(const brenloch::Json& value, FieldWriter&) { return nlohmann::json(value); }
};

}  // namespace engine
