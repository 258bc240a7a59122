#include "src/ui/menustates/MenuViewButton.h"

#include "platform/core/object/MonoBehaviour.h"
#include "platform/ui/controls/Button.h"
#include "src/ui/menustates/MenuViewSteps.h"

namespace brenloch {

void MenuViewButton::Bind(engine::MonoBehaviour& owner, engine::Ref<engine::Button> WindowManager::*button) {
    Unbind();
    button_ = MenuViewSteps::FindMenuButton(button, owner);
    if (button_ == nullptr)
        return;
    clickHandler_ =
        button_->onClick().AddListener(owner, [self = engine::Ref<engine::MonoBehaviour>(owner), this] {
            if (self != nullptr)
                self->StartCoroutine(MenuViewSteps::ClickForThisFrame(clicked_));
        });
}

void MenuViewButton::Unbind() {
    if (button_ != nullptr)
        button_->onClick().RemoveListener(clickHandler_);
    button_ = nullptr;
}

}  // namespace brenloch
