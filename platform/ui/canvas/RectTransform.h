#pragma once

#include <array>

#include "platform/core/math/Rect.h"
#include "platform/core/math/Vector2.h"
#include "platform/core/math/Vector3.h"
#include "platform/core/object/Transform.h"
#include "platform/core/reflect/Reflected.h"

namespace engine {

class GameObject;

// A transform laid out inside its parent's rectangle. Its anchors (fractions of the parent's rectangle)
// give a reference area; the pivot's place relative to that area is anchoredPosition, and the own size is
// the anchors' span plus sizeDelta. The rectangle is in local space, with the pivot at the origin.
// Children are laid out again whenever this rectangle changes. Moves made through the Transform API
// (local or world position) are taken as moves of anchoredPosition.
class RectTransform : public Transform {
public:
    ENGINE_REFLECTED(RectTransform);

    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Edge { Left = 0, Right = 1, Top = 2, Bottom = 3 };

    // The game object's rectangle transform, replacing its plain Transform when it has none.
    static RectTransform& Require(GameObject& gameObject);

    Vector2 anchorMin() const { return anchorMin_; }
    void SetAnchorMin(const Vector2& anchor);
    Vector2 anchorMax() const { return anchorMax_; }
    void SetAnchorMax(const Vector2& anchor);
    Vector2 pivot() const { return pivot_; }
    // Keeps anchoredPosition: the rectangle moves around the pivot.
    void SetPivot(const Vector2& pivot);
    Vector2 sizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(const Vector2& sizeDelta);

    Vector2 anchoredPosition() const;
    void SetAnchoredPosition(const Vector2& position);
    Vector3 anchoredPosition3D() const;
    void SetAnchoredPosition3D(const Vector3& position);

    // The lower-left and upper-right corners relative to the anchors' corners.
    Vector2 offsetMin() const;
    void SetOffsetMin(const Vector2& offset);
    Vector2 offsetMax() const;
    void SetOffsetMax(const Vector2& offset);

    // The rectangle in local space.
    Rect rect() const;
    // Corners in local or world space: lower left, upper left, upper right, lower right.
    std::array<Vector3, 4> GetLocalCorners() const;
    std::array<Vector3, 4> GetWorldCorners() const;

    // Sets sizeDelta so that the size along the axis becomes `size` with the current anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors the rectangle to one edge of the parent, `inset` from it, with `size` along that axis.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

protected:
    void ParentChanged(bool worldPositionStays) override;

private:
    Vector2 localXY() const { return {localPosition().x, localPosition().y}; }
    Rect parentRect() const;
    Vector2 Size() const;
    Vector2 AnchorReference() const;
    // Takes moves made through the Transform API into anchoredPosition, here and below.
    void SyncSubtree();
    // Writes the local position from the anchors and anchoredPosition, here and below.
    void PlaceSubtree();
    void PlaceAt(const Vector2& anchoredPosition);
    template <class F>
    void ChangeRect(F&& change);

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100.0f, 100.0f};
    Vector2 anchoredPosition_;
    // The local x and y the layout wrote last; a different local position was moved from outside.
    Vector2 placed_;
};

}  // namespace engine
