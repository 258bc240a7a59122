#pragma once

#include <map>
#include <optional>
#include <vector>

#include "platform/core/object/Behaviour.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/reflect/Reflected.h"
#include "platform/input/devices/ButtonControl.h"
#include "platform/ui/events/PointerEventData.h"
#include "platform/ui/events/RaycastResult.h"

namespace engine {

// Routes the pointers to the UI. Once per frame, right after the input update, it reads the pointers
// (every touch in progress, each by its touch id; the mouse while no touch is down), raycasts through every
// running GraphicRaycaster and sends the pointer messages: enter and exit to each object on the way between
// the old and the new object under the pointer; down, up, click, potential drag, begin drag, drag and
// end drag to the first object from the hit one up its parents that handles them; so does the mouse
// wheel's scroll (in notches, kMouseScrollPerNotch of the mouse's scroll each). A button that went down
// and up between two updates (a quick tap on a slow frame) still presses and releases, so it still clicks.
//
// Results are ordered topmost first: by the canvas's sorting order, then by canvases later in the
// hierarchy, then by draw order within a canvas.
class EventSystem : public Behaviour {
public:
    ENGINE_REFLECTED(EventSystem);

    static constexpr float kMouseScrollPerNotch = 120.0f;

    // The first event system that is running; nullptr when there is none.
    static EventSystem* current();

    // How far (in pixels) a press must move before it becomes a drag.
    int pixelDragThreshold() const { return pixelDragThreshold_; }
    void SetPixelDragThreshold(int pixels) { pixelDragThreshold_ = pixels; }

    void RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) const;

    // Whether the pointer used last is over a UI object.
    bool IsPointerOverGameObject() const;
    // Whether that pointer (a touch id, or PointerEventData::kMousePointerId) is over a UI object. While a
    // touch is down the mouse pointer follows the first touch, as the older input manager simulates it.
    bool IsPointerOverGameObject(int pointerId) const;

    // The selected object (a focused input field, say); nullptr when none. Selecting another object
    // sends OnDeselect to the old one's handlers and OnSelect to the new one's; a press selects the
    // first object up from the pressed one that handles selection, or clears the selection.
    GameObject* currentSelectedGameObject() const { return selected_.get(); }
    void SetSelectedGameObject(GameObject* selected);

    // One pointer update, then OnUpdateSelected to the selected object (the UI update runs it every
    // frame).
    void Process();

protected:
    void EngineEnabled() override;
    void EngineDisabled() override;

private:
    struct PointerState {
        PointerEventData data;
        bool pressed = false;
    };
    // A pointer's button over one input update: held at its end, and whether it went down or up on the way.
    struct ButtonUpdate {
        bool pressed = false;
        bool wentDown = false;
        bool wentUp = false;

        static ButtonUpdate Of(const ButtonControl& button);
    };

    RaycastResult FirstHit(const PointerEventData& eventData) const;
    void ProcessPointer(int pointerId, const Vector2& position, ButtonUpdate button, bool hovers);
    // Sends the mouse wheel's turn of this update to the scroll handler under the mouse.
    void Scroll(const Vector2& mouseScroll);
    void PressAndRelease(PointerState& state, ButtonUpdate button, GameObject* target);
    void Press(PointerEventData& data, GameObject* target);
    void Release(PointerEventData& data, GameObject* target);
    void Drag(PointerEventData& data);
    void EnterAndExit(PointerEventData& data, GameObject* target);
    void ExitAll(PointerEventData& data);

    int pixelDragThreshold_ = 10;
    std::map<int, PointerState> pointers_;
    int lastPointerId_ = PointerEventData::kMousePointerId;
    // The first touch in progress at the last pointer update; none without touches.
    std::optional<int> firstTouchId_;
    Ref<GameObject> selected_;
    bool selecting_ = false;
};

}  // namespace engine
