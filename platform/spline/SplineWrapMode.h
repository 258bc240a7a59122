#pragma once

#include <span>

#include "platform/core/reflect/EnumName.h"

namespace engine {

// What a spline follower does at an end of its spline: stop there, go round to the other end, or turn
// back.
enum class SplineWrapMode { Clamp, Loop, PingPong };

inline constexpr EnumName<SplineWrapMode> kSplineWrapModeNames[] = {
    {SplineWrapMode::Clamp, "Clamp"}, {SplineWrapMode::Loop, "Loop"}, {SplineWrapMode::PingPong, "PingPong"}};
constexpr std::span<const EnumName<SplineWrapMode>> EnumNames(SplineWrapMode) {
    return kSplineWrapModeNames;
}

// The way a follower runs along its spline.
enum class SplineDirection { Forward, Backward };

inline constexpr EnumName<SplineDirection> kSplineDirectionNames[] = {
    {SplineDirection::Forward, "Forward"}, {SplineDirection::Backward, "Backward"}};
constexpr std::span<const EnumName<SplineDirection>> EnumNames(SplineDirection) {
    return kSplineDirectionNames;
}

}  // namespace engine
