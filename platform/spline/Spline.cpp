/*
 * Evaluates a Catmull-Rom curve through a list of points by share of its length rather than by raw
 * curve parameter. Changing the points or closed rebuilds arcTable_, the running local length at
 * evenly spaced parameters. Locate searches that table to turn a fraction into a segment and t,
 * and Evaluate builds the world position and axes there. With fewer than two points the table
 * stays empty, which Evaluate and length test before using it.
 */
#include "platform/spline/Spline.h"

#include <algorithm>
#include <cmath>

#include "platform/core/object/Transform.h"
#include "platform/core/reflect/TypeBuilder.h"

namespace engine {

void Spline::SetPoints(std::vector<Vector3> points) {
    points_ = std::move(points);
    RebuildLengths();
}

void Spline::SetClosed(bool closed) {
    closed_ = closed;
    RebuildLengths();
}

int Spline::segmentCount() const {
    const int count = static_cast<int>(points_.size());
    if (count < 2)
        return 0;
    // Closing adds a segment from the last point back to the first: 4 points give 4 segments
    // closed and 3 open.
    return closed_ ? count : count - 1;
}

// Beyond the ends of an open spline the end points are mirrored, so the curve leaves them straight.
const Vector3& Spline::ControlPoint(int index) const {
    const int count = static_cast<int>(points_.size());
    // Adding count after the first remainder wraps negative indexes too: with 4 points, -1 becomes
    // 3, the last point.
    if (closed_)
        return points_[static_cast<std::size_t>(((index % count) + count) % count)];
    return points_[static_cast<std::size_t>(std::clamp(index, 0, count - 1))];
}

Vector3 Spline::LocalPoint(int segment, float t) const {
    const Vector3& p1 = ControlPoint(segment);
    const Vector3& p2 = ControlPoint(segment + 1);
    const Vector3 p0 = (!closed_ && segment == 0) ? p1 * 2.0f - p2 : ControlPoint(segment - 1);
    const Vector3 p3 = (!closed_ && segment + 2 >= static_cast<int>(points_.size()))
                           ? p2 * 2.0f - p1
                           : ControlPoint(segment + 2);
    const float t2 = t * t;
    const float t3 = t2 * t;
    // At t = 0 this reduces to p1 and at t = 1 to p2, so neighbouring segments meet at their
    // shared point.
    return (p1 * 2.0f + (p2 - p0) * t + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * t2 +
            (p1 * 3.0f - p0 - p2 * 3.0f + p3) * t3) *
           0.5f;
}

Vector3 Spline::LocalTangent(int segment, float t) const {
    constexpr float kStep = 1e-3f;
    // The step is cut off at the segment's ends, so the difference is not scaled to a speed;
    // Evaluate uses only its direction.
    const float from = std::max(0.0f, t - kStep);
    const float to = std::min(1.0f, t + kStep);
    return LocalPoint(segment, to) - LocalPoint(segment, from);
}

void Spline::RebuildLengths() {
    arcTable_.clear();
    const int segments = segmentCount();
    if (segments == 0)
        return;
    arcTable_.reserve(static_cast<std::size_t>(segments * kSamplesPerSegment + 1));
    // The leading 0 makes entry segment * kSamplesPerSegment + i the length up to sample i of that
    // segment, which Locate relies on.
    arcTable_.push_back(0.0f);
    Vector3 previous = LocalPoint(0, 0.0f);
    for (int segment = 0; segment < segments; ++segment) {
        for (int i = 1; i <= kSamplesPerSegment; ++i) {
            const Vector3 point = LocalPoint(segment, static_cast<float>(i) / kSamplesPerSegment);
            arcTable_.push_back(arcTable_.back() + Vector3::Distance(previous, point));
            previous = point;
        }
    }
}

void Spline::Locate(double percent, int& segment, float& t) const {
    const float total = arcTable_.back();
    const float wanted = static_cast<float>(std::clamp(percent, 0.0, 1.0)) * total;
    // Leaving the first and last entries out of the search keeps index between 1 and the last
    // entry, so index - 1 is valid even for a percent of 0 or 1.
    const auto upper = std::lower_bound(arcTable_.begin() + 1, arcTable_.end() - 1, wanted);
    const auto index = static_cast<int>(upper - arcTable_.begin());
    const float start = arcTable_[static_cast<std::size_t>(index - 1)];
    const float span = arcTable_[static_cast<std::size_t>(index)] - start;
    // Coinciding samples give a span of 0, which must not be divided by.
    const float within = span > 0.0f ? std::clamp((wanted - start) / span, 0.0f, 1.0f) : 0.0f;
    const float sample = static_cast<float>(index - 1) + within;
    // The very last sample would fall in a segment past the end: with 3 segments it divides to 3,
    // is cut to 2, and t comes out as 1.
    segment = std::min(static_cast<int>(sample) / kSamplesPerSegment, segmentCount() - 1);
    t = (sample - static_cast<float>(segment * kSamplesPerSegment)) / kSamplesPerSegment;
}

SplineSample Spline::Evaluate(double percent) const {
    const Transform& frame = transform();
    SplineSample sample;
    if (points_.empty()) {
        sample.position = frame.position();
        return sample;
    }
    if (arcTable_.empty()) {
        sample.position = frame.TransformPoint(points_.front());
        return sample;
    }
    int segment = 0;
    float t = 0.0f;
    Locate(percent, segment, t);
    sample.position = frame.TransformPoint(LocalPoint(segment, t));
    const Vector3 forward = frame.TransformDirection(LocalTangent(segment, t));
    if (forward.sqrMagnitude() > 0.0f)
        sample.forward = forward.normalized();
    Vector3 up = Vector3::ProjectOnPlane(frame.up(), sample.forward);
    // Where the curve runs along the object's up axis, the projection almost vanishes and gives no
    // usable direction, so the back axis is projected instead.
    if (up.sqrMagnitude() < 1e-8f)
        up = Vector3::ProjectOnPlane(frame.TransformDirection(Vector3::back()), sample.forward);
    sample.up = up.normalized();
    sample.right = Vector3::Cross(sample.up, sample.forward);
    return sample;
}

float Spline::length() const {
    if (arcTable_.empty())
        return 0.0f;
    // The table is in local units, so the object's x scale is applied here; the absolute value
    // keeps a mirrored object's length positive.
    return arcTable_.back() * std::abs(transform().lossyScale().x);
}

void Spline::Reflect(TypeBuilder<Spline>& type) {
    // Both values go through setters that rebuild the table, so it fits them whichever is read
    // first.
    type.Property("points", &Spline::points, &Spline::SetPoints)
        .Property("closed", &Spline::closed, &Spline::SetClosed);
}
ENGINE_REFLECTION(Spline);

}  // namespace engine
