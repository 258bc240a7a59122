/*
 * Turns taps, long presses and drags from a TouchGestureReader into a selection of pickable items,
 * and moves the selected items over the ground of a TouchCameraController. Start finds both and
 * subscribes, and the handlers that cast rays check ready() first. A tap runs through SelectItem
 * into selection_; a press on an item already in there runs through BeginDrag, OnDragMoved and
 * EndDrag. longPressArmed_ links the two halves: selecting sets it, and with dragNeedsLongPress a
 * drag won't start without it.
 */
#include "src/camera/picking/PickDragController.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

#include "platform/core/app/Debug.h"
#include "platform/core/math/Mathf.h"
#include "platform/core/math/Ray.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/colliders/Collider.h"
#include "platform/physics/colliders2d/Collider2D.h"
#include "platform/render/camera/Camera.h"
#include "src/camera/picking/SelectionInfo.h"
#include "src/camera/touch/PickableItem.h"
#include "src/camera/touch/PointerSource.h"
#include "src/camera/touch/TouchCameraController.h"
#include "src/camera/touch/TouchGestureReader.h"

namespace brenloch {

using engine::Component;
using engine::Mathf;
using engine::Vector2;
using engine::Vector3;

// multiSelect is a property and not a field, so that setting it runs SetMultiSelect, which also
// clears the selection when it is turned off.
void PickDragController::Reflect(engine::TypeBuilder<PickDragController>& type) {
    type.Field("snapToGrid", &PickDragController::snapToGrid)
        .Field("gridUnit", &PickDragController::gridUnit)
        .Field("gridOffset", &PickDragController::gridOffset)
        .Field("gridType", &PickDragController::gridType)
        .Property("multiSelect", &PickDragController::multiSelect, &PickDragController::SetMultiSelect)
        .Field("dragNeedsLongPress", &PickDragController::dragNeedsLongPress)
        .Field("ItemSelected", &PickDragController::ItemSelected)
        .Field("ItemSelectedInfo", &PickDragController::ItemSelectedInfo)
        .Field("ItemDeselected", &PickDragController::ItemDeselected)
        .Field("ItemDragBegan", &PickDragController::ItemDragBegan)
        .Field("ItemDragged", &PickDragController::ItemDragged)
        .Field("ItemDragEnded", &PickDragController::ItemDragEnded)
        .Field("emptyTapDeselects", &PickDragController::emptyTapDeselects)
        .Field("reselectRaisesEvents", &PickDragController::reselectRaisesEvents)
        .Field("dragBeganOnFirstEvent", &PickDragController::dragBeganOnFirstEvent);
}
ENGINE_REFLECTION(PickDragController);

namespace {

// A drag step that moves the item less than this in the plane is no movement.
constexpr float kSmallestMove = 0.001f;
constexpr float kDiagonalAngle = -Mathf::PI / 4.0f;

// Null both for no item and for an item without a PickableItem, so one check covers a tap on
// nothing and a tap on scenery.
PickableItem* PickOf(const Component* item) {
    return item != nullptr ? item->GetComponent<PickableItem>().get() : nullptr;
}

// The angle is in radians: (1, 0) turned by -PI/4 gives about (0.707, -0.707).
Vector2 Rotated(const Vector2& point, float angle) {
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    return {point.x * c - point.y * s, point.x * s + point.y * c};
}

}  // namespace

// ----- lifecycle -----

void PickDragController::Start() {
    camera_ = engine::Object::FindObjectOfType<TouchCameraController>();
    if (camera_ == nullptr) {
        engine::Debug::LogError(
            "PickDragController found no TouchCameraController in the scene; picking is off.", this);
    } else {
        reader_ = camera_->GetComponent<TouchGestureReader>();
        if (reader_ == nullptr)
            engine::Debug::LogError(
                "PickDragController found no TouchGestureReader on the camera; picking is off.", this);
    }
    // OnEnable subscribes only once this is set, since the reader is not looked up before Start.
    started_ = true;
    Subscribe();
}

void PickDragController::OnEnable() {
    if (started_)
        Subscribe();
}

void PickDragController::OnDisable() {
    Unsubscribe();
}

void PickDragController::Subscribe() {
    // Ids already held mean the handlers are in place; adding them again would run each one twice
    // per gesture.
    if (reader_ == nullptr || !handlerIds_.empty())
        return;
    TouchGestureReader& reader = *reader_;
    // Unsubscribe removes by index, so the order here and the order there must change together.
    handlerIds_ = {reader.DragStarted.Add(*this, &PickDragController::OnDragStarted),
                   reader.PointerPressed.Add(*this, &PickDragController::OnPointerPressed),
                   reader.PointerReleased.Add(*this, &PickDragController::EndDrag),
                   reader.DragEnded.Add(*this, [this](Vector3, Vector3) { EndDrag(); }),
                   reader.DragMoved.Add(*this, &PickDragController::OnDragMoved),
                   reader.Tapped.Add(*this, &PickDragController::OnTapped)};
}

void PickDragController::Unsubscribe() {
    // With the reader gone there is nothing to remove from. Dropping the ids still matters,
    // because Subscribe does nothing while any are held.
    if (reader_ == nullptr || handlerIds_.empty()) {
        handlerIds_.clear();
        return;
    }
    TouchGestureReader& reader = *reader_;
    reader.DragStarted.Remove(handlerIds_[0]);
    reader.PointerPressed.Remove(handlerIds_[1]);
    reader.PointerReleased.Remove(handlerIds_[2]);
    reader.DragEnded.Remove(handlerIds_[3]);
    reader.DragMoved.Remove(handlerIds_[4]);
    reader.Tapped.Remove(handlerIds_[5]);
    handlerIds_.clear();
}

void PickDragController::Update() {
    // The lock lifts only when no pointer is down at all, so raising one of two fingers is not
    // enough.
    if (ignoreTapsUntilRelease_ && PointerSource::pointerCount() == 0)
        ignoreTapsUntilRelease_ = false;
}

bool PickDragController::ready() const {
    return camera_ != nullptr && reader_ != nullptr && camera_->camera() != nullptr;
}

// ----- queries -----

Component* PickDragController::GetObjectAt(const Vector3& screenPosition, Vector3& worldPoint) const {
    // A miss leaves the point at zero, so the returned collider tells whether the point means
    // anything.
    worldPoint = Vector3::zero();
    if (!ready())
        return nullptr;
    const engine::Ray ray = camera_->camera()->ScreenPointToRay(screenPosition);
    Component* result = nullptr;
    float nearest = std::numeric_limits<float>::max();
    engine::RaycastHit hit;
    if (engine::Physics::Raycast(ray, hit)) {
        result = hit.collider.get();
        nearest = hit.distance;
        worldPoint = hit.point;
    }
    const engine::RaycastHit2D hit2D =
        engine::Physics2D::Raycast({ray.origin().x, ray.origin().y}, {ray.direction().x, ray.direction().y});
    // The 2D hit wins only when strictly nearer; on a tie the 3D one stays. A 2D point has no
    // depth, so its z becomes 0.
    if (hit2D && hit2D.distance < nearest) {
        result = hit2D.collider.get();
        worldPoint = {hit2D.point.x, hit2D.point.y, 0.0f};
    }
    return result;
}

float PickDragController::RoundToGrid(float value, float offset) const {
    if (!snapToGrid)
        return value;
    // Halves go to the even neighbour.
    const double cells = std::nearbyint(static_cast<double>(value) / static_cast<double>(gridUnit));
    // With a unit of 2 and an offset of 0.5, a value of 5 is 2.5 cells, which rounds to 2 and
    // gives 4.5. gridUnit is a divisor and must not be 0.
    return static_cast<float>(cells) * gridUnit + offset;
}

Vector3 PickDragController::Snapped(const Vector3& position, const Vector2& itemOffset) const {
    const bool xy = camera_ == nullptr || camera_->planeAxes == PlaneAxes::XY;
    // Only the two coordinates of the camera's plane are snapped; the third passes through
    // unchanged.
    Vector2 plane = xy ? Vector2(position.x, position.y) : Vector2(position.x, position.z);
    const bool turned = gridType == GridType::Diagonal && !Mathf::Approximately(kDiagonalAngle, 0.0f);
    // The point is turned into the grid's axes, rounded there and turned back. With a unit of 1
    // and no offsets, (1, 0) becomes (0.707, -0.707), rounds to (1, -1) and returns as about
    // (1.414, 0). The offsets are added before turning back, so they run along the turned axes.
    if (turned)
        plane = Rotated(plane, kDiagonalAngle);
    plane.x = RoundToGrid(plane.x, itemOffset.x + gridOffset.x);
    plane.y = RoundToGrid(plane.y, itemOffset.y + gridOffset.y);
    if (turned)
        plane = Rotated(plane, -kDiagonalAngle);
    return xy ? Vector3(plane.x, plane.y, position.z) : Vector3(plane.x, position.y, plane.y);
}

Vector3 PickDragController::SnapToGrid(const Vector3& position, const PickableItem* item) const {
    return Snapped(position, item != nullptr ? item->snapOffset : Vector2::zero());
}

Vector3 PickDragController::PointerGroundPosition() const {
    return camera_ != nullptr ? camera_->GroundPointUnderPointer() : Vector3::zero();
}

float PickDragController::Distance2D(float ax, float ay, float bx, float by) {
    return std::sqrt((bx - ax) * (bx - ax) + (by - ay) * (by - ay));
}

Component* PickDragController::lastSelected() const {
    return selection_.empty() ? nullptr : selection_.back().get();
}

// A drag moves the pick's target(), which is not taken to be the transform of the collider that
// was hit.
engine::Transform* PickDragController::draggedTransform() const {
    return dragged_ != nullptr ? &dragged_->target() : nullptr;
}

bool PickDragController::Contains(const Component* item) const {
    return std::any_of(selection_.begin(), selection_.end(),
                       [item](const engine::Ref<Component>& entry) { return entry.get() == item; });
}

// ----- events -----

void PickDragController::InvokeTransformEvent(ComponentEvent* event, engine::Transform* transform) {
    if (event != nullptr)
        event->Invoke(engine::Ref<engine::Transform>(transform));
}

// Kind 0 raises ItemSelected and kind 1 ItemDeselected, both with the pick's target. Another kind,
// or an item without a PickableItem, raises nothing.
void PickDragController::RaiseSelectionEvent(int kind, Component* item) {
    PickableItem* pick = PickOf(item);
    if (pick == nullptr || (kind != 0 && kind != 1))
        return;
    InvokeTransformEvent(kind == 0 ? &ItemSelected : &ItemDeselected, &pick->target());
}

void PickDragController::RaiseSelectionInfo(bool suppress, Component* item, bool isDoubleTap,
                                            bool isLongTap) {
    PickableItem* pick = PickOf(item);
    if (suppress || pick == nullptr)
        return;
    ItemSelectedInfo.Invoke(std::make_shared<const SelectionInfo>(&pick->target(), isDoubleTap, isLongTap));
}

// ----- selection -----

void PickDragController::OnTapped(Vector3 position, bool isDoubleTap, bool isLongTap) {
    if (!ready())
        return;
    Vector3 worldPoint;
    SelectItem(GetObjectAt(position, worldPoint), isDoubleTap, isLongTap);
}

void PickDragController::SelectItem(Component* item, bool isDoubleTap, bool isLongTap) {
    // With emptyTapDeselects off, a tap on nothing or on an object that can't be picked leaves the
    // selection as it is.
    if (!emptyTapDeselects && PickOf(item) == nullptr)
        return;
    if (ignoreTapsUntilRelease_)
        return;
    // Read before anything is deselected, because the comparison further down needs the item that
    // was last before this tap.
    Component* last = lastSelected();
    // Single mode drops the previous item unless it was tapped again. Multi mode works as a
    // toggle: a tap on a selected item removes it and ends there.
    if (!multiSelect_) {
        if (last != nullptr && last != item)
            Deselect(last);
    } else if (Deselect(item)) {
        return;
    }
    if (item == nullptr)
        return;
    // This matters in single mode, where a second tap on the selected item raises its events again
    // only with reselectRaisesEvents. In multi mode a selected item has already returned above.
    if (item != last || reselectRaisesEvents) {
        AddToSelection(item, isDoubleTap, isLongTap);
        // A long tap arms dragging and an ordinary one disarms it.
        longPressArmed_ = isLongTap;
    }
}

void PickDragController::AddToSelection(Component* item, bool isDoubleTap, bool isLongTap) {
    PickableItem* pick = PickOf(item);
    if (pick == nullptr)
        return;
    // An item selected again is not listed twice, but its events are still raised.
    if (!Contains(item))
        selection_.emplace_back(item);
    RaiseSelectionEvent(0, item);
    RaiseSelectionInfo(false, item, isDoubleTap, isLongTap);
}

// The item leaves the list before the event, so a handler that asks for the selection no longer
// finds it. The result tells whether it was selected, which SelectItem uses for its toggle.
bool PickDragController::Deselect(Component* item) {
    if (item == nullptr || !Contains(item))
        return false;
    std::erase_if(selection_, [item](const engine::Ref<Component>& entry) { return entry.get() == item; });
    RaiseSelectionEvent(1, item);
    return true;
}

void PickDragController::DeselectLast() {
    Deselect(lastSelected());
}

void PickDragController::DeselectAll() {
    // Deselect erases from selection_, so the loop has to run over a copy.
    const std::vector<engine::Ref<Component>> entries = selection_;
    for (const engine::Ref<Component>& entry : entries)
        Deselect(entry.get());
}

int PickDragController::ClearSelection() {
    // Entries whose object is gone are dropped first, so the returned count covers only live
    // items.
    std::erase_if(selection_, [](const engine::Ref<Component>& entry) { return entry == nullptr; });
    // The list is emptied before the events, so handlers see no selection and may select anew
    // without disturbing the loop. The clear() is needed because a moved-from vector has no
    // promised content.
    const std::vector<engine::Ref<Component>> entries = std::move(selection_);
    selection_.clear();
    for (const engine::Ref<Component>& entry : entries)
        RaiseSelectionEvent(1, entry.get());
    return static_cast<int>(entries.size());
}

void PickDragController::SetMultiSelect(bool multiSelect) {
    multiSelect_ = multiSelect;
    // Single mode deselects just the last entry when another item is tapped, so older ones must
    // not be left behind.
    if (!multiSelect)
        ClearSelection();
}

void PickDragController::Select(Component* item) {
    // Multi mode adds directly, as SelectItem would take a selected item out again.
    if (multiSelect_) {
        AddToSelection(item, false, false);
        return;
    }
    SelectItem(item, false, false);
    // Keeps the tap of a pointer that is still down from changing this choice. It comes after
    // SelectItem, which returns at once while the lock is set.
    ignoreTapsUntilRelease_ = true;
}

// ----- dragging -----

void PickDragController::OnDragStarted(Vector3 position, bool isLongTap) {
    // Only drags that grow out of a long press are handled here; the others begin in
    // OnPointerPressed.
    if (!ready() || !isLongTap || !reader_->longPressStartsDrag)
        return;
    Vector3 worldPoint;
    Component* item = GetObjectAt(position, worldPoint);
    if (PickOf(item) == nullptr)
        return;
    // A selected item is only armed, since in multi mode SelectItem would deselect it.
    if (Contains(item))
        longPressArmed_ = true;
    else
        SelectItem(item, false, true);
    TryBeginDragAt(position);
}

void PickDragController::OnPointerPressed(Vector3 position) {
    if (!ready() || (dragNeedsLongPress && !longPressArmed_))
        return;
    TryBeginDragAt(position);
}

void PickDragController::TryBeginDragAt(const Vector3& screenPosition) {
    Vector3 grabPoint;
    Component* item = GetObjectAt(screenPosition, grabPoint);
    // Only a selected item can be dragged, so a press elsewhere doesn't reach BeginDrag and its
    // pan block.
    if (item != nullptr && Contains(item))
        BeginDrag(item, screenPosition, grabPoint);
}

void PickDragController::BeginDrag(Component* item, const Vector3& screenPosition, const Vector3& grabPoint) {
    if (dragNeedsLongPress && !longPressArmed_)
        return;
    // Cleared before the checks, so a refused start doesn't leave an earlier item being dragged.
    dragged_ = nullptr;
    PickableItem* pick = PickOf(item);
    if (item == nullptr || !Contains(item) || pick == nullptr)
        return;
    // Otherwise the same pointer movement would pan the camera while it moves the item.
    camera_->BlockPanUntilRelease();
    dragged_ = pick;
    const Vector3 start = pick->target().position();
    lastPosition_ = start;
    beginPending_ = true;
    dragStartPosition_ = start;
    // Each selected item's distance from the dragged one is fixed at the start. With the dragged
    // item at x 5 and another at 3 the offset is 2, so a drag to 9 puts the other at 7.
    groupOffsets_.clear();
    for (const engine::Ref<Component>& entry : selection_) {
        if (entry != nullptr)
            groupOffsets_[entry.get()] = dragStartPosition_ - entry->transform().position();
    }
    grabOffset_ = heightOffset_ = externalDisplacement_ = Vector3::zero();
    Vector3 normal = camera_->planeNormal();
    // A normal of almost no length can't be normalized and counts as zero.
    normal = normal.magnitude() > 1e-5f ? normal.normalized() : Vector3::zero();
    Vector3 ground = start;
    // Looks from the item against the plane's normal for the ground below it; heightOffset_ keeps
    // the item's height above that point. On a miss the start itself stands in for the ground,
    // with no height.
    if (const auto hit = camera_->TryRaycastGround(engine::Ray(start, normal * -1.0f))) {
        ground = *hit;
        heightOffset_ = start - ground;
    }
    // The gap between the grabbed point and the item's ground point, so an item held at its edge
    // doesn't jump to centre itself under the pointer.
    grabOffset_ = ground - grabPoint;
    // Must come last, as ComputeDragPosition reads the offsets set above. It holds how far the
    // first computed position lies from the real one, and OnDragMoved takes it off again. On one
    // axis, an item at 2.3 that snaps to 2 gets -0.3; a later snap to 3 puts it at 3.3, so it
    // moves in whole grid steps without a jump at the start.
    startCorrection_ = ComputeDragPosition({screenPosition.x, screenPosition.y, 0.0f}, snapToGrid) - start;
}

Vector3 PickDragController::ComputeDragPosition(const Vector3& screenPosition, bool snap) const {
    const Vector3 current = dragged_->target().position();
    const engine::Ray pointer = camera_->camera()->ScreenPointToRay(screenPosition);
    // The pointer's ray is shifted sideways and keeps its direction, so it meets the ground where
    // the item's own ground point should be.
    const engine::Ray ray(pointer.origin() + grabOffset_, pointer.direction());
    const auto hit = camera_->TryRaycastGround(ray);
    if (!hit)
        return current;
    const Vector3 result = *hit + heightOffset_ + externalDisplacement_;
    return snap ? Snapped(result, dragged_->snapOffset) : result;
}

void PickDragController::OnDragMoved(Vector3, Vector3 current, Vector3) {
    if (!ready() || draggedTransform() == nullptr)
        return;
    engine::Transform& target = *draggedTransform();
    // With dragBeganOnFirstEvent the begin event comes at the first drag step, even one that moves
    // nothing; without it, at the first real movement below.
    if (beginPending_ && dragBeganOnFirstEvent)
        RaiseDragBegan();
    // A change made to the target by other code since the last step is added up here and kept;
    // otherwise the next SetPosition would undo it.
    externalDisplacement_ = externalDisplacement_ + (target.position() - lastPosition_);
    target.SetPosition(ComputeDragPosition(current, snapToGrid) - startCorrection_);
    const Vector3 moved = target.position();
    if (selection_.size() > 1) {
        for (const engine::Ref<Component>& entry : selection_) {
            // An item selected after the drag began has no offset and stays where it is. The
            // dragged target is skipped because it has already been placed.
            const auto offset = groupOffsets_.find(entry.get());
            if (entry == nullptr || offset == groupOffsets_.end() || &entry->transform() == &target)
                continue;
            entry->transform().SetPosition(moved - offset->second);
        }
    }
    const bool xy = camera_->planeAxes == PlaneAxes::XY;
    const float distance = xy ? Distance2D(lastPosition_.x, lastPosition_.y, moved.x, moved.y)
                              : Distance2D(lastPosition_.x, lastPosition_.z, moved.x, moved.z);
    // Measured within the plane, so a change of height alone raises no event.
    if (distance > kSmallestMove) {
        if (beginPending_ && !dragBeganOnFirstEvent)
            RaiseDragBegan();
        InvokeTransformEvent(&ItemDragged, &target);
    }
    // This is the position from before the ItemDragged handlers ran, so a move they make counts as
    // an outside change in the next step.
    lastPosition_ = moved;
}

void PickDragController::RaiseDragBegan() {
    InvokeTransformEvent(&ItemDragBegan, draggedTransform());
    beginPending_ = false;
    dragBegan_ = true;
}

void PickDragController::EndDrag() {
    // Both a pointer release and a drag end come here; the second call finds nothing dragged and
    // raises nothing. A press let go before the drag was announced raises no end event either.
    if (draggedTransform() != nullptr && dragBegan_)
        ItemDragEnded.Invoke(dragStartPosition_, engine::Ref<engine::Transform>(draggedTransform()));
    dragged_ = nullptr;
    beginPending_ = false;
    dragBegan_ = false;
}

void PickDragController::StartDragging(Component* item) {
    if (!ready())
        return;
    if (PointerSource::pointerCount() != 1) {
        engine::Debug::LogError("PickDragController.StartDragging needs exactly one pointer down.", this);
        return;
    }
    SelectItem(item, false, false);
    // Set after SelectItem for the same reason as in Select, so the release of this pointer
    // doesn't count as a tap on the item.
    ignoreTapsUntilRelease_ = true;
    const PointerInfo pointer = PointerSource::FirstPointer().value_or(PointerInfo{});
    const auto hit = camera_->TryRaycastGround(camera_->camera()->ScreenPointToRay(pointer.position));
    // When the pointer's ray misses the ground, the item counts as grabbed at its own position.
    const Vector3 grabPoint = hit.value_or(item != nullptr ? item->transform().position() : Vector3::zero());
    // The call itself stands in for the long press, without which BeginDrag would refuse.
    if (dragNeedsLongPress)
        longPressArmed_ = true;
    BeginDrag(item, pointer.position, grabPoint);
    // Lets EndDrag raise its event even when the pointer is released before the item moved. If
    // BeginDrag refused, nothing is dragged and EndDrag only resets the flag.
    dragBegan_ = true;
}

}  // namespace brenloch
