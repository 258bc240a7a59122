#pragma once

#include "platform/core/async/Coroutine.h"
#include "platform/core/object/Ref.h"

namespace engine {
class Button;
class Object;
class Transform;
}  // namespace engine

namespace brenloch {

class InputReader;
class PlayerBody;
class WindowManager;

// The steps the menu view and the views it leads on to (the shop, the energy station) share.
class MenuViewSteps {
public:
    MenuViewSteps() = delete;

    static constexpr float kFlightSeconds = 1.0f;
    // The request to leave the menu view or what follows it: the menu action or the hub's use button.
    static bool LeaveRequested(const InputReader& input);
    // Flies the view camera back to the player camera; on arrival the rig and the player camera take
    // over again.
    static void FlyViewCameraBack(engine::Transform& viewCamera, PlayerBody& body);
    // Leaving a view the menu view led on to: the cursor hides and the view camera, when there is one,
    // flies back to the player.
    static void LeaveFollowOnView(const engine::Ref<engine::Transform>& viewCamera,
                                  const engine::Ref<PlayerBody>& body);
    // The click sound, then `clicked` raised for the rest of the frame.
    static engine::Coroutine ClickForThisFrame(bool& clicked);
    // The window manager's button of that member, or none with an error naming the state that wants it.
    static engine::Ref<engine::Button> FindMenuButton(engine::Ref<engine::Button> WindowManager::*button,
                                                      const engine::Object& wanter);
    static void SetCameraRigEnabled(const PlayerBody& body, bool enabled);
    // Shows or hides the cursor when the scene has a UI mode controller.
    static void ShowCursor(bool shown);
};

}  // namespace brenloch
