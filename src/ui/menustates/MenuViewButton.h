#pragma once

#include "platform/core/object/Ref.h"
#include "platform/core/reflect/ListenerEvent.h"

namespace engine {
class Button;
class MonoBehaviour;
}  // namespace engine

namespace brenloch {

class WindowManager;

// The window manager's button that leads from the menu view to another view: a click plays the click
// sound and raises clicked() for the rest of the frame.
class MenuViewButton {
public:
    MenuViewButton() = default;
    MenuViewButton(const MenuViewButton&) = delete;
    MenuViewButton& operator=(const MenuViewButton&) = delete;
    ~MenuViewButton() { Unbind(); }

    // Listens to the button of that member for `owner`; without a manager or button an error names
    // the owner.
    void Bind(engine::MonoBehaviour& owner, engine::Ref<engine::Button> WindowManager::*button);
    void Unbind();

    bool clicked() const { return clicked_; }

private:
    engine::Ref<engine::Button> button_;
    engine::ListenerEvent<>::HandlerId clickHandler_ = 0;
    bool clicked_ = false;
};

}  // namespace brenloch
