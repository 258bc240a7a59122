#pragma once

#include <gtest/gtest.h>

#include "platform/core/app/Cursor.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/object/Transform.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/Slider.h"
#include "src/foundation/windows/UiModeController.h"
#include "src/foundation/windows/WindowManager.h"
#include "src/level/variants/VariantSelector.h"
#include "src/player/camera/CameraRig.h"
#include "src/player/controls/SceneReferences.h"
#include "src/player/joystick/HoldButton.h"
#include "src/player/states/harm/HurtState.h"
#include "src/ui/menustates/EnergyStationState.h"
#include "src/ui/menustates/MenuViewState.h"
#include "src/ui/menustates/ShopViewState.h"
#include "src/ui/shop/ShopWindow.h"
#include "tests/src/foundation/windows/WindowScene.h"
#include "tests/src/player/states/AbilityFixture.h"

namespace brenloch::test {

inline const engine::Vector3 kMenuViewPointAt{4.0f, 3.0f, -6.0f};
inline constexpr int kMenuArrivalFrames = 300;

// The standing player with the menu view, above it the shop and the energy station, and the hurt state
// above all; a window manager with the menu and shop windows and the shop and energy buttons, a UI mode
// controller, a camera rig that never wakes, and a view camera that starts inactive. Escape is the menu
// action.
class MenuViewFixture : public AbilityFixture {
protected:
    MenuViewFixture() {
        engine::Cursor::ResetState();
        menuWindow = window_scene::MakeWindow<UiWindow>("MenuWindow", [](UiWindow& window) {
            window.windowName = std::string(PlayerBody::kMenuWindowName);
        });
        shopWindow = window_scene::MakeWindow<ShopWindow>("ShopWindow", [](ShopWindow& window) {
            window.windowName = std::string(ShopWindow::kWindowName);
        });
        shopButton = engine::GameObject::Create("ShopButton")->AddComponent<engine::Button>();
        window_scene::MakeComponent<WindowManager>("Windows", [&](WindowManager& manager) {
            manager.windows = {menuWindow, shopWindow};
            manager.shopButton = shopButton;
            manager.energyButton = energyButton;
            manager.progressSlider = engine::GameObject::Create("EnergyBar")->AddComponent<engine::Slider>();
            for (auto& hud : manager.hudObjects)
                hud = engine::GameObject::Create("HudPart");
        });
        window_scene::MakeComponent<UiModeController>("Modes");
        auto rigObject = engine::GameObject::Create("Rig");
        rigObject->SetActive(false);
        rig = rigObject->AddComponent<CameraRig>();
        cameraObject->transform().SetPosition({0.0f, 2.0f, -5.0f});
        viewCamera = engine::GameObject::Create("ViewCamera");
        viewCamera->SetActive(false);
        viewPoint = engine::GameObject::Create("ViewPoint");
        viewPoint->transform().SetPosition(kMenuViewPointAt);
        menu = AddState<MenuViewState>(4);
        menu->viewCamera = &viewCamera->transform();
        menu->viewPoint = &viewPoint->transform();
        shop = AddState<ShopViewState>(5);
        shop->viewCamera = &viewCamera->transform();
        station = AddState<EnergyStationState>(5);
        station->viewCamera = &viewCamera->transform();
        hurt = AddState<HurtState>(6);
        variants = player->AddComponent<VariantSelector>();
    }

    void ConfigureBody() override {
        AbilityFixture::ConfigureBody();
        body->cameraRig = rig;
        body->variantSelector = variants;
    }

    void PressMenu() { Tap(engine::Key::Escape); }
    void StepFor(float seconds) { world.StepSeconds(seconds); }
    // Opens the menu view and waits until the view camera has arrived.
    void OpenMenuView() {
        PressMenu();
        ASSERT_EQ(Current(), menu);
        ASSERT_TRUE(StepUntilArrived());
    }
    // Steps up to five seconds of frames until the view camera has arrived at the view point.
    bool StepUntilArrived() {
        for (int frame = 0; frame < kMenuArrivalFrames && !menu->arrived(); ++frame)
            world.Step();
        return menu->arrived();
    }
    bool MenuWindowOpen() const { return menuWindow->isOpen; }
    bool ViewCameraShown() const { return viewCamera->activeSelf(); }
    bool PlayerCameraShown() const { return cameraObject->activeSelf(); }
    // The view camera is back and the player camera and the rig have taken over again.
    void ExpectPlayViewBack() const {
        EXPECT_FALSE(ViewCameraShown());
        EXPECT_TRUE(PlayerCameraShown());
        EXPECT_TRUE(rig->enabled());
    }

    engine::Ref<UiWindow> menuWindow;
    engine::Ref<ShopWindow> shopWindow;
    engine::Ref<engine::Button> shopButton;
    engine::Ref<engine::Button> energyButton =
        engine::GameObject::Create("EnergyButton")->AddComponent<engine::Button>();
    engine::Ref<CameraRig> rig;
    engine::Ref<engine::GameObject> viewCamera;
    engine::Ref<engine::GameObject> viewPoint;
    engine::Ref<VariantSelector> variants;
    engine::Ref<Prioritised<MenuViewState>> menu;
    engine::Ref<Prioritised<ShopViewState>> shop;
    engine::Ref<Prioritised<EnergyStationState>> station;
    engine::Ref<Prioritised<HurtState>> hurt;
};

}  // namespace brenloch::test
