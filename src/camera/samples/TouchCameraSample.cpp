/*
 * Turns touch gestures and item events into on-screen text, material tints and camera settings.
 * Start caches the camera and its touch components, and the mode and toggle handlers do nothing
 * while a reference they need is null. Item events share one colour store: selecting and dragging
 * append the current colours before tinting, and deselecting writes the first saved set back. The
 * three camera modes share one path, from projection through SetZoomRange to SetCameraHeight,
 * which recomputes the controller's bounds at the end.
 */
#include "src/camera/samples/TouchCameraSample.h"

#include <cstdio>

#include "platform/core/app/Application.h"
#include "platform/core/app/Debug.h"
#include "platform/core/math/Mathf.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/object/Transform.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/physics/colliders/Collider.h"
#include "platform/physics/colliders2d/Collider2D.h"
#include "platform/render/camera/Camera.h"
#include "platform/render/renderers/Renderer.h"
#include "platform/ui/canvas/Text.h"
#include "src/camera/picking/PickDragController.h"
#include "src/camera/picking/SelectionInfo.h"
#include "src/camera/touch/PickableItem.h"
#include "src/camera/touch/TouchCameraController.h"
#include "src/camera/touch/TouchGestureReader.h"
#include "src/camera/touch/TouchSampleRoutines.h"

namespace brenloch {

using engine::Debug;
using engine::Ref;
using engine::Transform;
using engine::Vector3;

// The strings are the registered names, separate from the C++ identifiers, so renaming a method in
// C++ leaves its registered name as it was until the string is changed too.
void TouchCameraSample::Reflect(engine::TypeBuilder<TouchCameraSample>& type) {
    type.Field("messageText", &TouchCameraSample::messageText)
        .Field("eventText", &TouchCameraSample::eventText)
        .Method("OnObjectTapped", &TouchCameraSample::OnObjectTapped)
        .Method("OnObjectTapped2D", &TouchCameraSample::OnObjectTapped2D)
        .Method("OnItemSelected", &TouchCameraSample::OnItemSelected)
        .Method("OnItemSelectedInfo", &TouchCameraSample::OnItemSelectedInfo)
        .Method("OnItemDeselected", &TouchCameraSample::OnItemDeselected)
        .Method("OnItemDragBegan", &TouchCameraSample::OnItemDragBegan)
        .Method("OnItemDragged", &TouchCameraSample::OnItemDragged)
        .Method("OnItemDragEnded", &TouchCameraSample::OnItemDragEnded)
        .Method("UseOrthographic", &TouchCameraSample::UseOrthographic)
        .Method("UsePerspectiveTranslation", &TouchCameraSample::UsePerspectiveTranslation)
        .Method("UsePerspectiveFieldOfView", &TouchCameraSample::UsePerspectiveFieldOfView)
        .Method("SetCameraHeight", &TouchCameraSample::SetCameraHeight)
        .Method("SuspendTouchInput", &TouchCameraSample::SuspendTouchInput)
        .Method("SetRotationAllowed", &TouchCameraSample::SetRotationAllowed)
        .Method("SetTiltAllowed", &TouchCameraSample::SetTiltAllowed)
        .Method("UseDiagonalGrid", &TouchCameraSample::UseDiagonalGrid)
        .Method("UseSquareGrid", &TouchCameraSample::UseSquareGrid)
        .Method("SetSquareGrid", &TouchCameraSample::SetSquareGrid)
        .Method("SetSnapToGrid", &TouchCameraSample::SetSnapToGrid)
        .Method("TogglePanel", &TouchCameraSample::TogglePanel);
}
ENGINE_REFLECTION(TouchCameraSample);

namespace {

constexpr const char* kWelcome = "Touch camera sample: drag to pan, pinch to zoom, tap an item to pick it.";

// snprintf cuts the text to the buffer, so an extremely large coordinate loses its tail instead of
// writing past the end.
std::string Text(const Vector3& value) {
    char buffer[96];
    std::snprintf(buffer, sizeof buffer, "(%.2f, %.2f, %.2f)", value.x, value.y, value.z);
    return buffer;
}

// %g drops trailing zeros and keeps six significant digits: 7.0f prints as 7 and 0.5f as 0.5.
std::string Text(float value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%g", value);
    return buffer;
}

std::string Text(bool value) {
    return value ? "True" : "False";
}

// A collider pointer could also convert to bool, but overload resolution ranks the conversion to a
// base class pointer higher, so such calls land here. Null gives an empty string.
std::string Text(const engine::Object* object) {
    return object != nullptr ? object->name() + " (" + object->type().name() + ")" : std::string();
}

std::string NameOf(const Ref<Transform>& item) {
    return item != nullptr ? item->gameObject().name() : std::string("none");
}

}  // namespace

// The order matters: the components are looked up on the camera, and SubscribeLoggers needs
// reader_. Without a camera all of them stay null and neither the subscriptions nor the welcome
// message happen.
void TouchCameraSample::Start() {
    engine::Application::SetTargetFrameRate(60);
    camera_ = engine::Camera::main();
    if (camera_ == nullptr)
        camera_ = engine::Object::FindObjectOfType<engine::Camera>();
    if (camera_ == nullptr) {
        Debug::LogError("TouchCameraSample found no camera in the scene.", this);
        return;
    }
    // Each of the three may be absent from the camera's object; the reference is then null and
    // only the features that use it fall silent.
    reader_ = camera_->GetComponent<TouchGestureReader>();
    controller_ = camera_->GetComponent<TouchCameraController>();
    picker_ = camera_->GetComponent<PickDragController>();
    SubscribeLoggers();
    ShowMessage(kWelcome, messageDuration_);
}

// Connects the reader's gestures to the event line. Only taps also go to the log; the others, some
// of which can repeat many times during one gesture, just replace the line.
void TouchCameraSample::SubscribeLoggers() {
    if (reader_ == nullptr)
        return;
    TouchGestureReader& reader = *reader_;
    reader.Tapped.Add(*this, [this](Vector3 at, bool isDouble, bool isLong) {
        const std::string line =
            "Tapped: " + Text(at) + " double " + Text(isDouble) + " long " + Text(isLong);
        Debug::Log(line, this);
        ShowEventLine(line);
    });
    reader.DragStarted.Add(*this, [this](Vector3 at, bool isLong) {
        ShowEventLine("Drag started: " + Text(at) + " long " + Text(isLong));
    });
    reader.DragEnded.Add(*this, [this](Vector3 at, Vector3 mean) {
        ShowEventLine("Drag ended: " + Text(at) + " movement " + Text(mean));
    });
    // The third argument, the drag offset, is left unnamed because the start and current points
    // already describe the movement.
    reader.DragMoved.Add(*this, [this](Vector3 start, Vector3 current, Vector3) {
        ShowEventLine("Drag moved: " + Text(start) + " to " + Text(current));
    });
    reader.PointerPressed.Add(*this, [this](Vector3 at) { ShowEventLine("Pointer pressed: " + Text(at)); });
    reader.PinchStarted.Add(*this, [this](Vector3 centre, float start) {
        ShowEventLine("Pinch started: " + Text(centre) + " distance " + Text(start));
    });
    reader.PinchEnded.Add(*this, [this] { ShowEventLine("Pinch ended"); });
    reader.PinchInfoChanged.Add(*this, [this](const PinchInfo& info) {
        ShowEventLine("Pinch: " + Text(info.centre) + " distance " + Text(info.distance) + " start " +
                      Text(info.startDistance));
    });
}

void TouchCameraSample::ShowMessage(const std::string& text, float seconds) {
    if (messageText == nullptr)
        return;
    messageText->SetText(text);
    // Stops the hide still pending from an earlier message. Otherwise a 5 second message followed
    // at second 4 by a 2 second one would take the new text away at second 5 instead of 6.
    StopCoroutine(hideMessage_);
    messageText->SetEnabled(true);
    hideMessage_ = StartCoroutine(TouchSampleRoutines::DisableAfter(messageText.get(), seconds));
}

void TouchCameraSample::ShowEventLine(const std::string& text) {
    if (eventText != nullptr)
        eventText->SetText(text);
}

// A hit without a collider still shows a message, with empty text, because Text turns null into an
// empty string.
void TouchCameraSample::OnObjectTapped(const engine::RaycastHit& hit) {
    Debug::Log("Object tapped: " + Text(hit.collider.get()), this);
    ShowMessage(Text(hit.collider.get()), kTapMessageSeconds);
}

void TouchCameraSample::OnObjectTapped2D(const engine::RaycastHit2D& hit) {
    Debug::Log("Object tapped (2D): " + Text(hit.collider.get()), this);
    ShowMessage(Text(hit.collider.get()), kTapMessageSeconds);
}

void TouchCameraSample::OnItemSelected(Ref<Transform> item) {
    Debug::Log("Item selected: " + NameOf(item), this);
    if (item == nullptr)
        return;
    // Selecting the same item again does not start a second pulse, but it is still tinted again
    // below. lastHighlighted_ is updated only afterwards, since this test needs the previous
    // value.
    if (item != lastHighlighted_)
        StartCoroutine(TouchSampleRoutines::ScalePulse(item));
    SetHighlight(*item, kSelectedTint);
    lastHighlighted_ = item;
}

void TouchCameraSample::OnItemSelectedInfo(const std::shared_ptr<const SelectionInfo>& info) {
    if (info == nullptr)
        return;
    Debug::Log("Item selection: " + NameOf(info->transform) + " long tap " + Text(info->isLongTap), this);
}

void TouchCameraSample::OnItemDeselected(Ref<Transform> item) {
    Debug::Log("Item deselected: " + NameOf(item), this);
    if (item == nullptr)
        return;
    // The scale is set to one rather than to a remembered value, so pickable items are expected to
    // have a local scale of one at rest.
    item->SetLocalScale(Vector3::one());
    // Forgetting the item lets it pulse again when it is next selected.
    lastHighlighted_ = nullptr;
    RestoreColours(*item);
}

void TouchCameraSample::OnItemDragBegan(Ref<Transform> item) {
    if (item != nullptr)
        SetHighlight(*item, kDraggedTint);
}

void TouchCameraSample::OnItemDragged(Ref<Transform> item) {
    Debug::Log("Item dragged: " + NameOf(item), this);
}

// The item is still selected after a drop, so it goes from the dragged tint back to the selected
// one. The cell is tested at the drop position, before any move back to startPosition.
void TouchCameraSample::OnItemDragEnded(Vector3 startPosition, Ref<Transform> item) {
    if (item == nullptr)
        return;
    SetHighlight(*item, kSelectedTint);
    if (!IsCellFree(*item))
        item->SetPosition(startPosition);
}

// The saved list grows with every tint; entry j keeps the colour material j had before the first.
void TouchCameraSample::SetHighlight(Transform& item, const engine::Color& tint) {
    for (const Ref<engine::Renderer>& renderer :
         item.gameObject().GetComponentsInChildren<engine::Renderer>()) {
        // The first tint of a renderer creates its empty list here.
        std::vector<engine::Color>& saved = savedColours_[renderer.get()];
        for (engine::Material& material : renderer->materials()) {
            // With a red and a blue material, selecting saves red, blue; a following drag appends
            // green, green. Entries 0 and 1 still hold the original colours, and those are the
            // ones RestoreColours reads.
            saved.push_back(material.color);
            material.color = tint;
        }
    }
}

void TouchCameraSample::RestoreColours(Transform& item) {
    for (const Ref<engine::Renderer>& renderer :
         item.gameObject().GetComponentsInChildren<engine::Renderer>()) {
        // Uses find so that a renderer that was never tinted is skipped without gaining an empty
        // entry.
        const auto saved = savedColours_.find(renderer.get());
        if (saved == savedColours_.end())
            continue;
        std::vector<engine::Material>& materials = renderer->materials();
        // Both limits are needed: the list is usually longer than the materials after several
        // tints, and shorter if materials were added since. The list is not cleared, so later
        // restores use the same first colours.
        for (std::size_t index = 0; index < materials.size() && index < saved->second.size(); ++index)
            materials[index].color = saved->second[index];
    }
}

// Compares positions on the ground plane only: x and z for an XZ camera, otherwise x and y, also
// when there is no controller. Items at (3, 0, 5) and (3, 2, 5) share a cell in XZ but not in XY.
// The match is near equality, not a cell-sized range, so items half a unit apart do not block each
// other.
bool TouchCameraSample::IsCellFree(const Transform& item) const {
    const bool xz = controller_ != nullptr && controller_->planeAxes == PlaneAxes::XZ;
    const Vector3 at = item.position();
    for (const Ref<PickableItem>& other : engine::Object::FindObjectsOfType<PickableItem>()) {
        // The dropped item is among the pickable items found; without this skip it would collide
        // with its own position.
        if (TouchSampleRoutines::Matches(&other->target(), &item))
            continue;
        const Vector3 there = other->target().position();
        const bool sameSecond =
            xz ? engine::Mathf::Approximately(there.z, at.z) : engine::Mathf::Approximately(there.y, at.y);
        if (engine::Mathf::Approximately(there.x, at.x) && sameSecond)
            return false;
    }
    return true;
}

// ----- camera modes and toggles -----

void TouchCameraSample::SetZoomRange(float zoomMin, float zoomMax, float zoom, float overshoot) {
    // Requires a controller; the mode handlers check for one before calling. The limits are
    // replaced before SetZoom, so the new zoom is applied with the new range in place.
    controller_->zoomMin = zoomMin;
    controller_->zoomMax = zoomMax;
    controller_->SetZoom(zoom);
    controller_->zoomOvershoot = overshoot;
}

void TouchCameraSample::UseOrthographic() {
    if (camera_ == nullptr || controller_ == nullptr)
        return;
    camera_->SetOrthographic(true);
    SetZoomRange(4.0f, 13.0f, 7.0f, 1.0f);
    // Comes last so that the bounds are recomputed with the new projection and zoom already set.
    SetCameraHeight(20.0f);
}

void TouchCameraSample::UsePerspectiveTranslation() {
    if (camera_ == nullptr || controller_ == nullptr)
        return;
    // The style changes before SetZoomRange so that SetZoom already runs under it.
    controller_->perspectiveZoomStyle = PerspectiveZoomStyle::Translation;
    camera_->SetOrthographic(false);
    SetZoomRange(5.0f, 40.0f, 10.0f, 2.0f);
    // Sets the field of view explicitly, so this mode starts at 60 whatever value the camera had
    // before.
    camera_->SetFieldOfView(60.0f);
    SetCameraHeight(10.0f);
}

void TouchCameraSample::UsePerspectiveFieldOfView() {
    if (camera_ == nullptr || controller_ == nullptr)
        return;
    controller_->perspectiveZoomStyle = PerspectiveZoomStyle::FieldOfView;
    camera_->SetOrthographic(false);
    // The zoom starts at 60, the upper end of its range.
    SetZoomRange(30.0f, 60.0f, 60.0f, 10.0f);
    SetCameraHeight(10.0f);
}

void TouchCameraSample::SetCameraHeight(float height) {
    if (controller_ == nullptr)
        return;
    // Also puts the camera back over the origin, dropping any panning. A height of 20 gives (0,
    // 20, 0) for XZ and (0, 0, -20) otherwise.
    controller_->transform().SetPosition(controller_->planeAxes == PlaneAxes::XZ ? Vector3(0, height, 0)
                                                                                 : Vector3(0, 0, -height));
    // Runs after the move so that the bounds are worked out from the new position.
    controller_->ComputeBounds();
}

// Works in one direction only: no handler in this class lifts the suspension.
void TouchCameraSample::SuspendTouchInput() {
    if (reader_ != nullptr)
        reader_->SetSuspended(true);
}

void TouchCameraSample::SetRotationAllowed(bool allowed) {
    if (controller_ != nullptr)
        controller_->allowRotation = allowed;
}

void TouchCameraSample::SetTiltAllowed(bool allowed) {
    if (controller_ != nullptr)
        controller_->allowTilt = allowed;
}

void TouchCameraSample::UseDiagonalGrid() {
    SetSquareGrid(false);
}

void TouchCameraSample::UseSquareGrid() {
    SetSquareGrid(true);
}

// Changes only the grid type. Whether items snap at all stays with SetSnapToGrid, and items
// already placed are not moved here.
void TouchCameraSample::SetSquareGrid(bool square) {
    if (picker_ != nullptr)
        picker_->gridType = square ? GridType::Square : GridType::Diagonal;
}

void TouchCameraSample::SetSnapToGrid(bool snap) {
    if (picker_ != nullptr)
        picker_->snapToGrid = snap;
}

void TouchCameraSample::TogglePanel(Ref<engine::GameObject> panel) {
    // Reads the effective state, so a panel under an inactive parent counts as off and is switched
    // on itself.
    if (panel != nullptr)
        panel->SetActive(!panel->activeInHierarchy());
}

}  // namespace brenloch
