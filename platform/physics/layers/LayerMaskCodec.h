#pragma once

#include <string>

#include "platform/core/reflect/FieldCodec.h"
#include "platform/physics/layers/LayerMask.h"

namespace engine {

// A layer mask field: an integer of layer bits, one layer name, or a list of layer names. An unknown name
// is an error and leaves the field as it was; the mask is written back as its integer.
template <>
struct FieldCodec<LayerMask> {
    static bool Read(const nlohmann::json& json, LayerMask& out, FieldReader& reader) {
        if (detail::kIsInt(json)) {
            out = json.get<int>();
            return true;
        }
        if (json.is_string())
            return ReadNames(nlohmann::json::array({json}), out, reader);
        if (json.is_array())
            return ReadNames(json, out, reader);
        reader.WrongType("a layer mask (an integer, a layer name or a list of layer names)", json);
        return false;
    }
    static nlohmann::json Write(const LayerMask& value, FieldWriter&) { return value.value; }

private:
    static bool ReadNames(const nlohmann::json& names, LayerMask& out, FieldReader& reader) {
        int mask = 0;
        for (const auto& name : names) {
            const int layer = name.is_string() ? LayerMask::NameToLayer(name.get<std::string>()) : -1;
            if (layer < 0) {
                reader.Error("no layer is named " + name.dump());
                return false;
            }
            mask |= 1 << layer;
        }
        out = mask;
        return true;
    }
};

}  // namespace engine
