#pragma once

#include <nlohmann/json.hpp>
#include <optional>

#include "platform/fsm/FsmValue.h"

namespace engine {

class FieldReader;
class FieldWriter;

// Variable values as JSON, each kind in the form its field kind uses (a Vector3 {"x", "y", "z"}, a game
// object {"object": id}, ...).
class FsmValueCodec {
public:
    // The value of `kind` in `json`; nothing, with the problem logged through the reader, when it does
    // not hold one.
    static std::optional<FsmValue> Read(FsmKind kind, const nlohmann::json& json, FieldReader& reader);
    static nlohmann::json Write(const FsmValue& value, FieldWriter& writer);
};

}  // namespace engine
