#pragma once

#include "platform/core/object/GameObject.h"
#include "platform/physics/colliders/CapsuleCollider.h"
#include "src/player/controls/SceneReferences.h"
#include "src/player/joystick/HoldButton.h"
#include "tests/src/ui/windows/WindowsFixture.h"

namespace brenloch::test::messages {

// The windows' player with the level's HUD hub: a main HUD object and the action button that serves as
// the HUD's action prompt (hidden at first).
class LevelHudFixture : public windows::WindowsFixture {
protected:
    LevelHudFixture() {
        hud = window_scene::MakeComponent<SceneReferences>("SceneReferences", [this](SceneReferences& made) {
            made.mainHud = mainHud;
            made.actionButton = engine::GameObject::Create("ActionButton")->AddComponent<HoldButton>();
        });
        hud->actionButton->gameObject().SetActive(false);
    }

    engine::Collider& PlayerCollider() { return *player->GetComponent<engine::CapsuleCollider>(); }
    bool PromptShown() const { return hud->actionButton->gameObject().activeSelf(); }
    bool MainHudShown() const { return mainHud->activeSelf(); }
    // The HUD's action button reports a press in the next frame.
    void PressActionButton() {
        hud->actionButton->SetPressed(true);
        world.Step();
        hud->actionButton->SetPressed(false);
    }

    engine::Ref<engine::GameObject> mainHud = engine::GameObject::Create("MainHud");
    engine::Ref<SceneReferences> hud;
};

}  // namespace brenloch::test::messages
