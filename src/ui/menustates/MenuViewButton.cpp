/*
 * Turns a click on one of the window manager's buttons into a flag, through a coroutine run by the
 * owner.
 */
#include "src/ui/menustates/MenuViewButton.h"

#include "platform/core/object/MonoBehaviour.h"
#include "platform/ui/controls/Button.h"
#include "src/ui/menustates/MenuViewSteps.h"

namespace brenloch {

void MenuViewButton::Bind(engine::MonoBehaviour& owner, engine::Ref<engine::Button> WindowManager::*button) {
    // Dropping the earlier binding first keeps a second Bind from leaving two listeners.
    Unbind();
    // The callback tests the owner but captures this object by raw pointer, so the object must
    // stay in place while bound.
    listeners_.AddClick(MenuViewSteps::FindMenuButton(button, owner),
                        {owner, [self = engine::Ref<engine::MonoBehaviour>(owner), this] {
                             if (self != nullptr)
                                 self->StartCoroutine(MenuViewSteps::ClickForThisFrame(clicked_));
                         }});
}

}  // namespace brenloch
