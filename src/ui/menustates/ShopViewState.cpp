/*
 * Turns a click on the shop button into a state that swaps the menu window for the shop window.
 * The button is bound from Start to OnDestroy, so CanEnter can read its click while the state is
 * inactive. OnEnter keeps the window it found for OnExit to close, and the view camera stays
 * untouched until that exit.
 */
#include "src/ui/menustates/ShopViewState.h"

#include "platform/core/app/Debug.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/object/Transform.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "src/foundation/windows/WindowManager.h"
#include "src/level/variants/VariantSelector.h"
#include "src/player/body/PlayerBody.h"
#include "src/ui/menustates/MenuViewSteps.h"
#include "src/ui/shop/ShopWindow.h"

namespace brenloch {

void ShopViewState::Start() {
    PlayerBodyState::Start();
    shopButton_.Bind(*this, &WindowManager::shopButton);
}

void ShopViewState::OnDestroy() {
    PlayerBodyState::OnDestroy();
    shopButton_.Unbind();
}

bool ShopViewState::CanEnter() {
    return unlocked() && shopButton_.clicked();
}

void ShopViewState::OnEnter() {
    const engine::Ref<WindowManager> windows = WindowManager::Instance();
    UiWindow* window = windows != nullptr ? windows->GetWindow(ShopWindow::kWindowName) : nullptr;
    // The cast gives null both for a missing window and for one of another type, so the two cases
    // end alike at Open below.
    shopWindow_ = engine::Ref<ShopWindow>(dynamic_cast<ShopWindow*>(window));
    if (playerBody != nullptr)
        playerBody->CloseMenuWindow();
    // A missing shop window ends the entry here with the engine's null-reference error.
    shopWindow_->Open();
    // Tested after Open, so without a selector the shop still shows but is not filled.
    if (playerBody == nullptr || playerBody->variantSelector == nullptr) {
        engine::Debug::LogError("ShopViewState has no variant selector to fill the shop with", this);
        return;
    }
    shopWindow_->Populate(*playerBody->variantSelector);
}

void ShopViewState::Tick() {
    if (MenuViewSteps::LeaveRequested(*input_))
        Deactivate();
}

void ShopViewState::OnExit() {
    // Placed here and not in Tick, so an exit caused by another state also returns the camera.
    MenuViewSteps::LeaveFollowOnView(viewCamera, playerBody);
    if (shopWindow_ != nullptr)
        shopWindow_->Close();
}

void ShopViewState::Reflect(engine::TypeBuilder<ShopViewState>& type) {
    type.Inherits<PlayerBodyState>().Field("viewCamera", &ShopViewState::viewCamera);
}
ENGINE_REFLECTION(ShopViewState);

}  // namespace brenloch
