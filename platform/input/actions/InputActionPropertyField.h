#pragma once

#include <nlohmann/json.hpp>

#include "platform/core/reflect/FieldCodec.h"
#include "platform/input/actions/InputActionProperty.h"

namespace engine {

// Input action fields of components in scenes and prefabs:
//   null                                                    no action
//   {"asset": "input/Player.inputactions.json", "action": "Player/Jump"}
//                                                           an action of an actions asset of the content
//                                                           folder
//   {"name": "Jump", "type": "Button", "bindings": [...]}   an action of its own, in the asset format
// Every component that names the same asset file shares one loaded asset, so they share its actions.
template <>
struct FieldCodec<InputActionProperty> {
    static bool Read(const nlohmann::json& json, InputActionProperty& out, FieldReader& reader);
    static nlohmann::json Write(const InputActionProperty& value, FieldWriter& writer);
};

}  // namespace engine
