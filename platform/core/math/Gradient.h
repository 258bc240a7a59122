#pragma once

#include <vector>

#include "platform/core/math/Color.h"
#include "platform/core/reflect/Reflected.h"

namespace engine {

// A colour of a Gradient at a time in [0, 1].
struct GradientColorKey {
    ENGINE_REFLECTED(GradientColorKey);

    Color color = Color::white();
    float time = 0.0f;
};

// An opacity of a Gradient at a time in [0, 1].
struct GradientAlphaKey {
    ENGINE_REFLECTED(GradientAlphaKey);

    float alpha = 1.0f;
    float time = 0.0f;
};

// A colour over time in [0, 1], blended linearly between its colour keys and, apart, between its alpha
// keys, and held at the first and last key outside them. Keys may come in any order. With no colour key
// the colour is white, with no alpha key the opacity is 1.
struct Gradient {
    ENGINE_REFLECTED(Gradient);

    Color Evaluate(float time) const;

    std::vector<GradientColorKey> colorKeys;
    std::vector<GradientAlphaKey> alphaKeys;
};

}  // namespace engine
