#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/async/CoroutineHandle.h"
#include "platform/core/math/Color.h"
#include "platform/core/math/Vector3.h"
#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"
#include "platform/physics/queries/RaycastHit.h"
#include "platform/physics/queries/RaycastHit2D.h"

namespace engine {
class Camera;
class GameObject;
class Renderer;
class Text;
class Transform;
}  // namespace engine

namespace brenloch {

class PickDragController;
class SelectionInfo;
class TouchCameraController;
class TouchGestureReader;

// The script of the touch camera sample scene: it shows each gesture as a line of text, tints picked
// items, sends a drop on an occupied grid cell back where its drag began, and offers button handlers
// that switch the camera between orthographic and the two perspective zoom styles and toggle
// rotation, tilt, grid type and snapping. The scene wires the buttons, the picking controller's item
// events and the camera's tap events to its handlers; it listens itself only to the gestures of the
// camera it finds at start.
class TouchCameraSample : public engine::MonoBehaviour {
public:
    ENGINE_REFLECTED(TouchCameraSample);

    engine::Ref<engine::Text> messageText;
    engine::Ref<engine::Text> eventText;

    static constexpr float kMessageSeconds = 5.0f;
    static constexpr float kTapMessageSeconds = 2.0f;
    static constexpr engine::Color kSelectedTint{0.0f, 1.0f, 0.0f, 1.0f};
    static constexpr engine::Color kDraggedTint{0.5f, 1.0f, 0.5f, 1.0f};

    void ShowMessage(const std::string& text, float seconds);
    void ShowEventLine(const std::string& text);
    void OnObjectTapped(const engine::RaycastHit& hit);
    void OnObjectTapped2D(const engine::RaycastHit2D& hit);
    void OnItemSelected(engine::Ref<engine::Transform> item);
    void OnItemSelectedInfo(const std::shared_ptr<const SelectionInfo>& info);
    void OnItemDeselected(engine::Ref<engine::Transform> item);
    void OnItemDragBegan(engine::Ref<engine::Transform> item);
    void OnItemDragged(engine::Ref<engine::Transform> item);
    void OnItemDragEnded(engine::Vector3 startPosition, engine::Ref<engine::Transform> item);
    // Tints every material of the item's renderers (its own and its children's), first saving the colours.
    void SetHighlight(engine::Transform& item, const engine::Color& tint);
    void RestoreColours(engine::Transform& item);
    // False when another pickable item already sits on the item's cell.
    bool IsCellFree(const engine::Transform& item) const;

    void UseOrthographic();
    void UsePerspectiveTranslation();
    void UsePerspectiveFieldOfView();
    void SetCameraHeight(float height);
    void SuspendTouchInput();
    void SetRotationAllowed(bool allowed);
    void SetTiltAllowed(bool allowed);
    void UseDiagonalGrid();
    void UseSquareGrid();
    void SetSquareGrid(bool square);
    void SetSnapToGrid(bool snap);
    void TogglePanel(engine::Ref<engine::GameObject> panel);

protected:
    void Start() override;

private:
    void SubscribeLoggers();
    void SetZoomRange(float zoomMin, float zoomMax, float zoom, float overshoot);

    engine::Ref<TouchGestureReader> reader_;
    engine::Ref<TouchCameraController> controller_;
    engine::Ref<PickDragController> picker_;
    engine::Ref<engine::Camera> camera_;
    engine::CoroutineHandle hideMessage_;
    engine::Ref<engine::Transform> lastHighlighted_;
    std::map<const engine::Renderer*, std::vector<engine::Color>> savedColours_;
    float messageDuration_ = kMessageSeconds;
};

}  // namespace brenloch
