#pragma once

#include <string>
#include <utility>
#include <vector>

namespace brenloch::test {

// A scene file as a level author writes it: its objects, each a JSON object text with its id, in the
// order the hierarchy lists them.
class AuthoredScene {
public:
    explicit AuthoredScene(std::vector<std::string> objects) : objects_(std::move(objects)) {}

    // The two hierarchy orders a test loads a scene in: as written, and with the objects the other way
    // round (so what woke first wakes last).
    enum class Order { AsWritten, Reversed };

    std::string Text(Order order = Order::AsWritten) const;
    // Loads the text into the active scene through the scene reader; the frame loop wakes it.
    void Load(Order order = Order::AsWritten) const;

    // The bundled player as a scene names it: a body with its input reader on the bundled player
    // actions, a rigid body, a capsule, a health and a camera (object `cameraId`). Needs the bundled
    // content in use.
    static std::string Player(int playerId, int cameraId);
    // An event system and a screen-space canvas (object `canvasId`) that pointer rays reach.
    static std::string Canvas(int canvasId, int eventSystemId);
    // A 120 x 40 button at `x` on the canvas whose clicks call the listeners `onClick` (a JSON list).
    static std::string Button(int id, int canvasId, const std::string& name, float x,
                              const std::string& onClick);

private:
    std::vector<std::string> objects_;
};

}  // namespace brenloch::test
