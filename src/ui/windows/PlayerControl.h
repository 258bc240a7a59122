#pragma once

namespace engine {
class Object;
}

namespace brenloch {

class PlayerBody;

// The player's HUD object and input, which windows take away while they cover the game.
class PlayerControl {
public:
    PlayerControl() = delete;

    // The scene's player body; without one an error naming `window` is logged and none returned.
    static PlayerBody* Require(const engine::Object& window);
    // Either part may be missing from the body; it is then skipped.
    static void SetHudShown(PlayerBody& body, bool shown);
    static void SetInputEnabled(PlayerBody& body, bool enabled);
};

}  // namespace brenloch
