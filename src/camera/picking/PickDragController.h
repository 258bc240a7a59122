#pragma once

#include <map>
#include <vector>

#include "platform/core/math/Vector2.h"
#include "platform/core/math/Vector3.h"
#include "platform/core/object/Component.h"
#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"
#include "src/camera/picking/GridType.h"
#include "src/camera/touch/TouchEventTypes.h"

namespace brenloch {

class PickableItem;
class TouchCameraController;
class TouchGestureReader;

// Picks objects carrying a PickableItem with taps and drags them over the touch camera's ground with
// the finger or the mouse, one at a time or as a selection that moves together, optionally snapped to
// a square or diagonal grid. It sits on the touch camera's object and listens to its gesture reader.
// A press on a selected item drags it (and stops the camera panning); a press elsewhere pans.
class PickDragController : public engine::MonoBehaviour {
public:
    ENGINE_REFLECTED(PickDragController);

    bool snapToGrid = true;
    float gridUnit = 1.0f;
    engine::Vector2 gridOffset;
    GridType gridType = GridType::Square;
    // A drag may only begin when the last selection came from a long press.
    bool dragNeedsLongPress = false;
    ComponentEvent ItemSelected;
    SelectionEvent ItemSelectedInfo;
    ComponentEvent ItemDeselected;
    ComponentEvent ItemDragBegan;
    ComponentEvent ItemDragged;
    PositionComponentEvent ItemDragEnded;
    // When false, taps on nothing or on objects that are not pickable are ignored.
    bool emptyTapDeselects = true;
    // Tapping the last selected item selects it again (its events repeat).
    bool reselectRaisesEvents = true;
    // ItemDragBegan comes with the first drag event rather than with the first real movement.
    bool dragBeganOnFirstEvent = false;

    // Selects a collider's item from code; the touch that caused it cannot deselect it again.
    void Select(engine::Component* item);
    // Selects the item and drags it under the single pointer that is down.
    void StartDragging(engine::Component* item);
    bool Deselect(engine::Component* item);
    void DeselectLast();
    void DeselectAll();
    int ClearSelection();
    // The collider (3D, or 2D when strictly nearer) under the screen point; nullptr when none.
    engine::Component* GetObjectAt(const engine::Vector3& screenPosition, engine::Vector3& worldPoint) const;
    engine::Vector3 SnapToGrid(const engine::Vector3& position, const PickableItem* item) const;
    engine::Vector3 PointerGroundPosition() const;
    static float Distance2D(float ax, float ay, float bx, float by);
    void RaiseSelectionEvent(int kind, engine::Component* item);
    void RaiseSelectionInfo(bool suppress, engine::Component* item, bool isDoubleTap, bool isLongTap);
    static void InvokeTransformEvent(ComponentEvent* event, engine::Transform* transform);

    engine::Component* lastSelected() const;
    const std::vector<engine::Ref<engine::Component>>& selection() const { return selection_; }
    void SetSelection(std::vector<engine::Ref<engine::Component>> selection) {
        selection_ = std::move(selection);
    }
    PickableItem* draggedItem() const { return dragged_.get(); }
    void SetDraggedItem(PickableItem* item) { dragged_ = item; }
    engine::Transform* draggedTransform() const;
    bool multiSelect() const { return multiSelect_; }
    void SetMultiSelect(bool multiSelect);

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    bool ready() const;
    void Subscribe();
    void Unsubscribe();
    void OnTapped(engine::Vector3 position, bool isDoubleTap, bool isLongTap);
    void OnDragStarted(engine::Vector3 position, bool isLongTap);
    void OnPointerPressed(engine::Vector3 position);
    void OnDragMoved(engine::Vector3 start, engine::Vector3 current, engine::Vector3 offset);
    void SelectItem(engine::Component* item, bool isDoubleTap, bool isLongTap);
    void AddToSelection(engine::Component* item, bool isDoubleTap, bool isLongTap);
    bool Contains(const engine::Component* item) const;
    void TryBeginDragAt(const engine::Vector3& screenPosition);
    void BeginDrag(engine::Component* item, const engine::Vector3& screenPosition,
                   const engine::Vector3& grabPoint);
    engine::Vector3 ComputeDragPosition(const engine::Vector3& screenPosition, bool snap) const;
    engine::Vector3 Snapped(const engine::Vector3& position, const engine::Vector2& itemOffset) const;
    float RoundToGrid(float value, float offset) const;
    void RaiseDragBegan();
    void EndDrag();

    bool multiSelect_ = false;
    engine::Ref<TouchGestureReader> reader_;
    engine::Ref<TouchCameraController> camera_;
    std::vector<engine::Ref<engine::Component>> selection_;
    bool longPressArmed_ = false;
    engine::Ref<PickableItem> dragged_;
    engine::Vector3 grabOffset_;
    engine::Vector3 heightOffset_;
    engine::Vector3 externalDisplacement_;
    engine::Vector3 lastPosition_;
    engine::Vector3 dragStartPosition_;
    engine::Vector3 startCorrection_;
    bool beginPending_ = false;
    bool dragBegan_ = false;
    bool ignoreTapsUntilRelease_ = false;
    std::map<const engine::Component*, engine::Vector3> groupOffsets_;
    std::vector<int> handlerIds_;
    bool started_ = false;
};

}  // namespace brenloch
