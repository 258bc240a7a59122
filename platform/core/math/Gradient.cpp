/*
 * Evaluates a colour gradient at a time and registers its keys for reflection. Evaluate runs the
 * same search twice, once over the colour keys and once over the alpha keys, so the two lists may
 * differ in length and timing. The search scans the whole list on each call and so needs no
 * sorting.
 */
#include "platform/core/math/Gradient.h"

#include <algorithm>

#include "platform/core/math/Mathf.h"
#include "platform/core/reflect/TypeBuilder.h"

namespace engine {
namespace {

// The value of keys (each with a time) at `time`, blended between the two around it; `fallback` without
// keys. `Value` reads a key's value and `Blend` mixes two values by a fraction.
template <class Key, class V, class Value, class Blend>
V BlendKeys(const std::vector<Key>& keys, float time, V fallback, Value value, Blend blend) {
    if (keys.empty())
        return fallback;
    const Key* before = nullptr;
    const Key* after = nullptr;
    for (const Key& key : keys) {
        // Among keys at the same time, `before` takes the last in the list and `after` the first.
        // Two keys at 0.5 thus make a hard step: times below blend towards the first, times from
        // 0.5 on start from the second.
        if (key.time <= time && (before == nullptr || key.time >= before->time))
            before = &key;
        if (key.time >= time && (after == nullptr || key.time < after->time))
            after = &key;
    }
    if (before == nullptr)
        return value(*after);
    // A key exactly at `time` is both neighbours, so its value is returned without a blend over
    // zero width.
    if (after == nullptr || after->time <= before->time)
        return value(*before);
    return blend(value(*before), value(*after), Mathf::InverseLerp(before->time, after->time, time));
}

}  // namespace

Color Gradient::Evaluate(float time) const {
    Color color = BlendKeys(
        colorKeys, time, Color::white(), [](const GradientColorKey& key) { return key.color; },
        [](const Color& from, const Color& to, float t) { return Color::Lerp(from, to, t); });
    // Replaces whatever alpha the colour keys carried; only the alpha keys decide opacity.
    color.a = BlendKeys(
        alphaKeys, time, 1.0f, [](const GradientAlphaKey& key) { return key.alpha; },
        [](float from, float to, float t) { return Mathf::Lerp(from, to, t); });
    return color;
}

void GradientColorKey::Reflect(TypeBuilder<GradientColorKey>& type) {
    type.Field("color", &GradientColorKey::color).Field("time", &GradientColorKey::time);
}
ENGINE_REFLECTION(GradientColorKey);

void GradientAlphaKey::Reflect(TypeBuilder<GradientAlphaKey>& type) {
    type.Field("alpha", &GradientAlphaKey::alpha).Field("time", &GradientAlphaKey::time);
}
ENGINE_REFLECTION(GradientAlphaKey);

void Gradient::Reflect(TypeBuilder<Gradient>& type) {
    type.Field("colorKeys", &Gradient::colorKeys).Field("alphaKeys", &Gradient::alphaKeys);
}
ENGINE_REFLECTION(Gradient);

}  // namespace engine
