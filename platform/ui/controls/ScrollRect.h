#pragma once

#include "platform/core/math/Rect.h"
#include "platform/core/math/Vector2.h"
#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/object/Ref.h"
#include "platform/core/reflect/ListenerEvent.h"
#include "platform/core/reflect/Reflected.h"
#include "platform/ui/events/IBeginDragHandler.h"
#include "platform/ui/events/IDragHandler.h"
#include "platform/ui/events/IEndDragHandler.h"
#include "platform/ui/events/IInitializePotentialDragHandler.h"
#include "platform/ui/events/IScrollHandler.h"

namespace engine {

class RectTransform;

// Shows part of a larger content rectangle through a viewport (its own rectangle when none is set).
// The normalised position says which part: per axis 0 shows the content's lower (left) end, 1 its upper
// (right) end. Content no larger than the viewport gives 1 while its bottom is below the viewport's, else 0
// (vertical), and setting a position moves nothing. Setting a position tells onValueChanged. The content
// follows a drag with the left button and the mouse wheel (scrollSensitivity pixels a notch, the wheel
// up showing what is above) on the axes that are on, kept so that it covers the viewport; StopMovement
// ends any movement under way.
class ScrollRect : public MonoBehaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    ENGINE_REFLECTED(ScrollRect);

    const Ref<RectTransform>& content() const { return content_; }
    void SetContent(Ref<RectTransform> content) { content_ = std::move(content); }
    const Ref<RectTransform>& viewport() const { return viewport_; }
    void SetViewport(Ref<RectTransform> viewport) { viewport_ = std::move(viewport); }
    bool horizontal() const { return horizontal_; }
    void SetHorizontal(bool horizontal) { horizontal_ = horizontal; }
    bool vertical() const { return vertical_; }
    void SetVertical(bool vertical) { vertical_ = vertical; }

    float verticalNormalizedPosition() const { return GetNormalizedPosition(1); }
    void SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(value, 1); }
    float horizontalNormalizedPosition() const { return GetNormalizedPosition(0); }
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition(value, 0); }
    Vector2 normalizedPosition() const { return {GetNormalizedPosition(0), GetNormalizedPosition(1)}; }

    Vector2 velocity() const { return velocity_; }
    void SetVelocity(const Vector2& velocity) { velocity_ = velocity; }
    void StopMovement() { velocity_ = Vector2::zero(); }

    float scrollSensitivity() const { return scrollSensitivity_; }
    void SetScrollSensitivity(float sensitivity) { scrollSensitivity_ = sensitivity; }

    ListenerEvent<Vector2>& onValueChanged() { return onValueChanged_; }

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void OnScroll(PointerEventData& eventData) override;

private:
    // Moves the content towards anchored position `wanted` on the axes that are on, no farther than
    // keeps the viewport covered.
    void MoveContent(const Vector2& wanted);
    bool LocalCursor(const PointerEventData& eventData, Vector2& local) const;

    RectTransform& viewRect() const;
    // The content's rectangle in the viewport's local space.
    Rect ContentBounds() const;
    float GetNormalizedPosition(int axis) const;
    void SetNormalizedPosition(float value, int axis);

    Ref<RectTransform> content_;
    Ref<RectTransform> viewport_;
    bool horizontal_ = true;
    bool vertical_ = true;
    float scrollSensitivity_ = 1.0f;
    Vector2 velocity_;
    bool dragging_ = false;
    Vector2 dragStartCursor_;
    Vector2 dragStartContent_;
    ListenerEvent<Vector2> onValueChanged_;
};

}  // namespace engine
