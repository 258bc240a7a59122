#pragma once

#include "platform/core/object/Ref.h"
#include "src/ui/widgets/ListenerSet.h"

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

    // Listens to the button of that member for `owner`; without a manager or button an error names
    // the owner.
    void Bind(engine::MonoBehaviour& owner, engine::Ref<engine::Button> WindowManager::*button);
    void Unbind() { listeners_.RemoveAll(); }

    bool clicked() const { return clicked_; }

private:
    ListenerSet listeners_;
    bool clicked_ = false;
};

}  // namespace brenloch
