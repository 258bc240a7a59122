#pragma once

#include <vector>

#include "platform/core/math/Vector3.h"

namespace engine {

// A Catmull-Rom curve through control points, sampled into a polyline of `resolution` pieces per
// segment so it can be walked by distance: equal steps of distance are equal steps along the curve.
// The first and last points are repeated to give the end segments their tangents.
class CatmullRomPath {
public:
    CatmullRomPath() = default;
    // A resolution below 1 counts as 1 (straight segments between the points).
    CatmullRomPath(const std::vector<Vector3>& points, int resolution);

    float length() const { return lengths_.empty() ? 0.0f : lengths_.back(); }
    // The point `distance` along the curve, clamped to its ends; the origin for an empty path.
    Vector3 PointAt(float distance) const;
    // The point at a fraction of the whole length.
    Vector3 PointAtFraction(float fraction) const { return PointAt(fraction * length()); }
    const std::vector<Vector3>& samples() const { return samples_; }

private:
    std::vector<Vector3> samples_;
    // The distance along the polyline to each sample.
    std::vector<float> lengths_;
};

}  // namespace engine
