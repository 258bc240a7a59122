#pragma once

#include "platform/core/async/Coroutine.h"
#include "platform/core/object/Ref.h"
#include "platform/core/reflect/ListenerEvent.h"
#include "platform/core/reflect/Reflected.h"
#include "src/player/states/PlayerBodyState.h"

namespace engine {
class Button;
class Transform;
}  // namespace engine

namespace brenloch {

class ShopWindow;

// The shop, reached from the menu view by the window manager's shop button: it replaces the menu window
// with the shop window filled from the player's variant selector. Leaving closes the shop, hides the
// cursor and flies the view camera back to the player.
class ShopViewState : public PlayerBodyState {
public:
    ENGINE_REFLECTED(ShopViewState);

    void Start() override;
    void OnDestroy() override;
    bool CanEnter() override;
    void Tick() override;

    bool shopClicked() const { return shopClicked_; }
    const engine::Ref<ShopWindow>& shopWindow() const { return shopWindow_; }

    engine::Ref<engine::Transform> viewCamera;

protected:
    void OnEnter() override;
    void OnExit() override;

private:
    engine::Coroutine ClickForThisFrame();

    engine::Ref<engine::Button> shopButton_;
    engine::ListenerEvent<>::HandlerId clickHandler_ = 0;
    engine::Ref<ShopWindow> shopWindow_;
    bool shopClicked_ = false;
};

}  // namespace brenloch
