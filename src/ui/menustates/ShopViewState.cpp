#include "src/ui/menustates/ShopViewState.h"

#include "platform/core/app/Debug.h"
#include "platform/core/async/EndOfFrame.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/object/Transform.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/ui/controls/Button.h"
#include "src/foundation/audio/SoundPlayback.h"
#include "src/foundation/windows/WindowManager.h"
#include "src/level/variants/VariantSelector.h"
#include "src/player/body/PlayerBody.h"
#include "src/ui/menustates/MenuViewState.h"
#include "src/ui/shop/ShopWindow.h"

namespace brenloch {

void ShopViewState::Start() {
    PlayerBodyState::Start();
    shopButton_ = MenuViewState::FindMenuButton(&WindowManager::shopButton, *this);
    if (shopButton_ == nullptr)
        return;
    clickHandler_ = shopButton_->onClick().AddListener(*this, [self = engine::Ref<ShopViewState>(this)] {
        if (self != nullptr)
            self->StartCoroutine(self->ClickForThisFrame());
    });
}

void ShopViewState::OnDestroy() {
    PlayerBodyState::OnDestroy();
    if (shopButton_ != nullptr)
        shopButton_->onClick().RemoveListener(clickHandler_);
}

engine::Coroutine ShopViewState::ClickForThisFrame() {
    PlayClickSound();
    shopClicked_ = true;
    co_await engine::EndOfFrame{};
    shopClicked_ = false;
}

bool ShopViewState::CanEnter() {
    return unlocked() && shopClicked_;
}

void ShopViewState::OnEnter() {
    const engine::Ref<WindowManager> windows = WindowManager::Instance();
    UiWindow* window = windows != nullptr ? windows->GetWindow(ShopWindow::kWindowName) : nullptr;
    shopWindow_ = engine::Ref<ShopWindow>(dynamic_cast<ShopWindow*>(window));
    if (playerBody != nullptr)
        playerBody->CloseMenuWindow();
    // A missing shop window ends the entry here with the engine's null-reference error.
    shopWindow_->Open();
    if (playerBody == nullptr || playerBody->variantSelector == nullptr) {
        engine::Debug::LogError("ShopViewState has no variant selector to fill the shop with", this);
        return;
    }
    shopWindow_->Populate(*playerBody->variantSelector);
}

void ShopViewState::Tick() {
    if (MenuViewState::LeaveRequested(*input_))
        Deactivate();
}

void ShopViewState::OnExit() {
    MenuViewState::ShowCursor(false);
    if (viewCamera != nullptr && playerBody != nullptr)
        MenuViewState::FlyViewCameraBack(*viewCamera, *playerBody);
    if (shopWindow_ != nullptr)
        shopWindow_->Close();
}

void ShopViewState::Reflect(engine::TypeBuilder<ShopViewState>& type) {
    type.Inherits<PlayerBodyState>().Field("viewCamera", &ShopViewState::viewCamera);
}
ENGINE_REFLECTION(ShopViewState);

}  // namespace brenloch
