/*
 * Converts animation curves to and from JSON for the field system. Reading goes key by key into a
 * curve of its own and gives up at the first bad key, so the field changes only when the whole
 * curve is good; writing produces the same layout. Tangents have helpers of their own because they
 * may be infinite, which a JSON number cannot express.
 */
#include "platform/core/reflect/AnimationCurveCodec.h"

#include <cmath>
#include <limits>
#include <optional>
#include <string>

namespace engine {
namespace {

constexpr const char* kExpectedCurve = "an animation curve {\"keys\": [...]}";
constexpr const char* kExpectedKey = "a key {\"time\", \"value\", \"inTangent\", \"outTangent\"}";
constexpr const char* kPositiveInfinity = "Infinity";
constexpr const char* kNegativeInfinity = "-Infinity";

// An empty result means a malformed tangent, while a missing one reads as 0. A null that is
// present counts as malformed.
std::optional<float> ReadTangent(const nlohmann::json& key, const char* name) {
    if (!key.contains(name))
        return 0.0f;
    const nlohmann::json& tangent = key[name];
    if (detail::kIsFloat(tangent))
        return tangent.get<float>();
    if (tangent == kPositiveInfinity)
        return std::numeric_limits<float>::infinity();
    if (tangent == kNegativeInfinity)
        return -std::numeric_limits<float>::infinity();
    return std::nullopt;
}

std::optional<Keyframe> ReadKey(const nlohmann::json& key) {
    // The tests run left to right: indexing a const JSON object by a name it lacks is undefined,
    // so contains comes first.
    if (!key.is_object() || !key.contains("time") || !key.contains("value") ||
        !detail::kIsFloat(key["time"]) || !detail::kIsFloat(key["value"]))
        return std::nullopt;
    const auto in = ReadTangent(key, "inTangent");
    const auto out = ReadTangent(key, "outTangent");
    if (!in || !out)
        return std::nullopt;
    return Keyframe(key["time"].get<float>(), key["value"].get<float>(), *in, *out);
}

nlohmann::json WriteTangent(float tangent) {
    // The JSON library prints a non-finite number as null, which ReadTangent would refuse.
    if (std::isinf(tangent))
        return tangent > 0.0f ? kPositiveInfinity : kNegativeInfinity;
    return tangent;
}

}  // namespace

bool FieldCodec<AnimationCurve>::Read(const nlohmann::json& json, AnimationCurve& out, FieldReader& reader) {
    if (!json.is_object() || !json.contains("keys") || !json["keys"].is_array()) {
        reader.WrongType(kExpectedCurve, json);
        return false;
    }
    AnimationCurve curve;
    const nlohmann::json& keys = json["keys"];
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const auto key = ReadKey(keys[i]);
        if (!key) {
            reader.Within("keys[" + std::to_string(i) + "]",
                          [&] { reader.WrongType(kExpectedKey, keys[i]); });
            return false;
        }
        // A negative index is taken as a second key at the same time. Times 0, 1, 1 fail at the
        // third key and log time 1.000000.
        if (curve.AddKey(*key) < 0) {
            reader.Error("the curve has two keys at time " + std::to_string(key->time));
            return false;
        }
    }
    out = std::move(curve);
    return true;
}

nlohmann::json FieldCodec<AnimationCurve>::Write(const AnimationCurve& value, FieldWriter&) {
    // Made an array explicitly, so a curve without keys writes [] and not null.
    nlohmann::json keys = nlohmann::json::array();
    for (const Keyframe& key : value.keys())
        keys.push_back({{"time", key.time},
                        {"value", key.value},
                        {"inTangent", WriteTangent(key.inTangent)},
                        {"outTangent", WriteTangent(key.outTangent)}});
    return {{"keys", keys}};
}

}  // namespace engine
