/*
 * Holds no state: windows first ask Require for the player's body, then pass it to the setters.
 * Require's result must be tested for null, since the setters take a reference and check only the
 * body's own parts.
 */
#include "src/ui/windows/PlayerControl.h"

#include <string>

#include "platform/core/app/Debug.h"
#include "platform/core/object/Component.h"
#include "platform/core/object/GameObject.h"
#include "src/player/body/PlayerBody.h"
#include "src/player/input/InputReader.h"

namespace brenloch {

PlayerBody* PlayerControl::Require(const engine::Object& window) {
    PlayerBody* body = PlayerBody::Instance().get();
    // Logged on each failed call, not once per window.
    if (body == nullptr)
        engine::Debug::LogError("Window '" + window.name() + "' finds no player body in the scene.", &window);
    return body;
}

void PlayerControl::SetHudShown(PlayerBody& body, bool shown) {
    if (body.hudObject != nullptr)
        body.hudObject->gameObject().SetActive(shown);
}

void PlayerControl::SetInputEnabled(PlayerBody& body, bool enabled) {
    if (body.inputReader == nullptr)
        return;
    if (enabled)
        body.inputReader->EnableActions();
    else
        body.inputReader->DisableActions();
}

}  // namespace brenloch
