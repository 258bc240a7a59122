/*
 * Turns points into a smooth curve that passes through them, and finds positions by distance
 * travelled. The constructor samples the curve into samples_ and keeps in lengths_, index for
 * index, the straight-line length summed up to each sample. PointAt searches those sums, so equal
 * steps of distance cover equal lengths of the sampled line however unevenly the points are
 * spaced.
 */
#include "platform/tween/CatmullRomPath.h"

#include <algorithm>

namespace engine {
namespace {

// Gives p1 at t = 0 and p2 at t = 1; p0 and p3 only shape the bend between.
Vector3 CatmullRom(const Vector3& p0, const Vector3& p1, const Vector3& p2, const Vector3& p3, float t) {
    const float t2 = t * t;
    const float t3 = t2 * t;
    return 0.5f * (2.0f * p1 + (p2 - p0) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                   (3.0f * p1 - p0 - 3.0f * p2 + p3) * t3);
}

}  // namespace

CatmullRomPath::CatmullRomPath(const std::vector<Vector3>& points, int resolution) {
    if (points.empty())
        return;
    const int pieces = std::max(resolution, 1);
    // The end points stand in for neighbours beyond them; the index is signed because the first
    // segment asks for -1.
    const auto at = [&points](std::ptrdiff_t index) {
        return points[static_cast<std::size_t>(
            std::clamp<std::ptrdiff_t>(index, 0, static_cast<std::ptrdiff_t>(points.size()) - 1))];
    };
    samples_.push_back(points.front());
    for (std::ptrdiff_t segment = 0; segment + 1 < static_cast<std::ptrdiff_t>(points.size()); ++segment) {
        // Starts at 1 because t = 0 would repeat the previous segment's end: 3 points at
        // resolution 10 give 21 samples.
        for (int piece = 1; piece <= pieces; ++piece) {
            const float t = static_cast<float>(piece) / static_cast<float>(pieces);
            samples_.push_back(CatmullRom(at(segment - 1), at(segment), at(segment + 1), at(segment + 2), t));
        }
    }
    lengths_.reserve(samples_.size());
    lengths_.push_back(0.0f);
    for (std::size_t i = 1; i < samples_.size(); ++i)
        lengths_.push_back(lengths_.back() + Vector3::Distance(samples_[i - 1], samples_[i]));
}

Vector3 CatmullRomPath::PointAt(float distance) const {
    if (samples_.empty())
        return {};
    // Written negated so that a NaN distance also gives the start.
    if (!(distance > 0.0f))
        return samples_.front();
    if (distance >= length())
        return samples_.back();
    // Finds the first sum beyond the distance; lengths_[0] is 0, so the index is at least 1. With
    // sums 0, 2, 5 and distance 3, it is 2 and `within` is 1/3.
    const auto after = std::upper_bound(lengths_.begin(), lengths_.end(), distance);
    const auto index = static_cast<std::size_t>(after - lengths_.begin());
    const float pieceLength = lengths_[index] - lengths_[index - 1];
    const float within = pieceLength > 0.0f ? (distance - lengths_[index - 1]) / pieceLength : 0.0f;
    return Vector3::Lerp(samples_[index - 1], samples_[index], within);
}

}  // namespace engine
