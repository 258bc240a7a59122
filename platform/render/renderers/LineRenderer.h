#pragma once

#include <vector>

#include "platform/core/math/Color.h"
#include "platform/core/math/Vector3.h"
#include "platform/core/object/Behaviour.h"
#include "platform/core/reflect/Reflected.h"

namespace engine {

// A line through a list of positions, drawn as a strip of its width that faces the camera, its colour
// running from startColor at the first position to endColor at the last. The positions are world points,
// or local to the object when useWorldSpace is off. An index outside the list is logged and ignored.
class LineRenderer : public Behaviour {
public:
    ENGINE_REFLECTED(LineRenderer);

    int positionCount() const { return static_cast<int>(positions_.size()); }
    // Grows with points at the origin, or shrinks from the end.
    void SetPositionCount(int count);
    void SetPosition(int index, const Vector3& position);
    // The point at that index (the origin for one outside the list).
    Vector3 GetPosition(int index) const;
    const std::vector<Vector3>& positions() const { return positions_; }
    void SetPositions(std::vector<Vector3> positions) { positions_ = std::move(positions); }

    bool useWorldSpace = true;
    float width = 0.1f;
    Color startColor = Color::white();
    Color endColor = Color::white();

private:
    bool HasIndex(int index) const;

    std::vector<Vector3> positions_;
};

}  // namespace engine
