/*
 * Guards the point list of a line: reading or writing a single point passes through one range
 * check, which logs a bad index and lets the caller carry on with the origin or no change.
 * Reflection loads the whole list through its setter, so the count always follows the list.
 */
#include "platform/render/renderers/LineRenderer.h"

#include <algorithm>
#include <string>

#include "platform/core/app/Debug.h"
#include "platform/core/reflect/TypeBuilder.h"

namespace engine {

void LineRenderer::SetPositionCount(int count) {
    // A negative count is raised to 0 before the cast, since -1 as std::size_t would ask for an
    // enormous vector.
    positions_.resize(static_cast<std::size_t>(std::max(count, 0)));
}

bool LineRenderer::HasIndex(int index) const {
    if (index >= 0 && index < positionCount())
        return true;
    Debug::LogError("LineRenderer: position index " + std::to_string(index) + " is outside the " +
                    std::to_string(positionCount()) + " positions");
    return false;
}

void LineRenderer::SetPosition(int index, const Vector3& position) {
    if (HasIndex(index))
        positions_[static_cast<std::size_t>(index)] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
    return HasIndex(index) ? positions_[static_cast<std::size_t>(index)] : Vector3();
}

void LineRenderer::Reflect(TypeBuilder<LineRenderer>& type) {
    type.Property("positions", &LineRenderer::positions, &LineRenderer::SetPositions)
        .Field("useWorldSpace", &LineRenderer::useWorldSpace)
        .Field("width", &LineRenderer::width)
        .Field("startColor", &LineRenderer::startColor)
        .Field("endColor", &LineRenderer::endColor);
}
ENGINE_REFLECTION(LineRenderer);

}  // namespace engine
