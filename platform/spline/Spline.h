#pragma once

#include <vector>

#include "platform/core/math/Vector3.h"
#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/reflect/Reflected.h"

namespace engine {

// A point on a spline and the frame there, in world space: forward along the curve, up as close to the
// spline object's up as the forward allows, right completing the frame.
struct SplineSample {
    Vector3 position;
    Vector3 forward = Vector3::forward();
    Vector3 up = Vector3::up();
    Vector3 right = Vector3::right();
};

// A smooth curve (Catmull-Rom) through control points given local to the object's transform, open or
// closed. Positions are found by percent of the arc length, from a table of the curve's length rebuilt
// whenever the points change. Lengths are the local lengths times the object's scale along x (the
// spline assumes a uniform scale).
class Spline : public MonoBehaviour {
public:
    ENGINE_REFLECTED(Spline);

    const std::vector<Vector3>& points() const { return points_; }
    void SetPoints(std::vector<Vector3> points);
    bool closed() const { return closed_; }
    void SetClosed(bool closed);

    // The sample at that percent of the length (clamped to 0..1); a spline of one point is that point,
    // one without points the object's position.
    SplineSample Evaluate(double percent) const;
    Vector3 EvaluatePosition(double percent) const { return Evaluate(percent).position; }
    // World length of the curve.
    float length() const;

private:
    static constexpr int kSamplesPerSegment = 32;

    int segmentCount() const;
    const Vector3& ControlPoint(int index) const;
    Vector3 LocalPoint(int segment, float t) const;
    Vector3 LocalTangent(int segment, float t) const;
    // The segment and the parameter within it where the arc length reaches that fraction.
    void Locate(double percent, int& segment, float& t) const;
    void RebuildLengths();

    std::vector<Vector3> points_;
    bool closed_ = false;
    // Cumulative local length at each table sample; sample i lies at segment i / kSamplesPerSegment.
    std::vector<float> arcTable_;
};

}  // namespace engine
