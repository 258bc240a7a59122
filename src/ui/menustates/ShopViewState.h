#pragma once

#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"
#include "src/player/states/PlayerBodyState.h"
#include "src/ui/menustates/MenuViewButton.h"

namespace engine {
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

    bool shopClicked() const { return shopButton_.clicked(); }
    const engine::Ref<ShopWindow>& shopWindow() const { return shopWindow_; }

    engine::Ref<engine::Transform> viewCamera;

protected:
    void OnEnter() override;
    void OnExit() override;

private:
    MenuViewButton shopButton_;
    engine::Ref<ShopWindow> shopWindow_;
};

}  // namespace brenloch
