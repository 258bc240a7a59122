/*
 * Answers distance and visibility questions about a cell from its centre and half size, without
 * changing the chunk.
 */
#include "src/foundation/streaming/StreamingChunk.h"

#include "platform/core/math/Bounds.h"
#include "platform/render/camera/Camera.h"
#include "platform/render/camera/GeometryUtility.h"

namespace brenloch {

float StreamingChunk::DistanceTo(const engine::Vector3& point) const {
    return engine::Vector3::Distance(centre, point);
}

bool StreamingChunk::IsVisible(const engine::Camera& camera) const {
    const auto planes = engine::GeometryUtility::CalculateFrustumPlanes(camera);
    // Bounds takes the full size: a half size of 50 gives a box 100 wide.
    return engine::GeometryUtility::TestPlanesAABB(planes, engine::Bounds(centre, halfSize * 2.0f));
}

}  // namespace brenloch
