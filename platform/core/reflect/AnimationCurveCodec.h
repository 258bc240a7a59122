#pragma once

#include "platform/core/math/AnimationCurve.h"
#include "platform/core/reflect/FieldCodec.h"

namespace engine {

// An animation curve field: {"keys": [{"time", "value", "inTangent", "outTangent"}, ...]}. Time and
// value are numbers; a tangent is a number or the text "Infinity" or "-Infinity" (a stepped key) and
// is 0 when left out. A malformed curve, or two keys at one time, is logged and leaves the field as it
// was.
template <>
struct FieldCodec<AnimationCurve> {
    static bool Read(const nlohmann::json& json, AnimationCurve& out, FieldReader& reader);
    static nlohmann::json Write(const AnimationCurve& value, FieldWriter& writer);
};

}  // namespace engine
