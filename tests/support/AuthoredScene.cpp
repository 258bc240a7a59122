/*
 * Puts together scene files as JSON text. The static builders return object texts with ids and
 * references filled in, Text joins a scene's entries into one document, and Load passes that to
 * the scene reader. Strings are inserted as given, so names and listener lists must already be
 * valid inside JSON.
 */
#include "tests/support/AuthoredScene.h"

#include <algorithm>

#include "platform/core/scene/SceneFileReader.h"

namespace brenloch::test {

// Works on a copy, so a reversed load leaves the authored order intact. Whole entries are
// reversed: the text from Player holds the body and its camera in one entry, and these two keep
// their order.
std::string AuthoredScene::Text(Order order) const {
    std::vector<std::string> objects = objects_;
    if (order == Order::Reversed)
        std::reverse(objects.begin(), objects.end());
    std::string text = R"({"objects": [)";
    // The separator goes before every entry but the first, so no comma trails; an empty scene
    // gives {"objects": []}.
    for (std::size_t i = 0; i < objects.size(); ++i)
        text += (i == 0 ? "" : ",\n") + objects[i];
    return text + "]}";
}

void AuthoredScene::Load(Order order) const {
    engine::SceneFileReader::LoadText(Text(order), "authored scene");
}

std::string AuthoredScene::Player(int playerId, int cameraId) {
    const std::string id = std::to_string(playerId);
    // Builds a reference to a component on the player itself: for id 1, own("Health") gives
    // {"object": 1, "component": "Health"}.
    const auto own = [&id](const char* component) {
        return std::string(R"({"object": )") + id + R"(, "component": ")" + component + R"("})";
    };
    const auto action = [](const char* name) {
        return std::string(R"({"asset": "input/Player.inputactions.json", "action": "Player/)") + name +
               "\"}";
    };
    std::string reader;
    for (const char* name : {"MoveX", "MoveY", "Jump", "EffectAction", "Throw", "Dive", "Dash", "Menu",
                             "Interact", "HomingUse", "Swing"}) {
        std::string field = name;
        // Turns an action name into a reader field name: "MoveX" becomes "moveX" and then
        // "moveXAction". The arithmetic needs a capital first letter.
        field[0] = static_cast<char>(field[0] - 'A' + 'a');
        // "EffectAction" already has the ending and stays "effectAction" instead of getting it
        // twice.
        if (!field.ends_with("Action"))
            field += "Action";
        reader += (reader.empty() ? "" : ", ") + ("\"" + field + "\": ") + action(name);
    }
    return R"({"id": )" + id + R"(, "name": "Player", "tag": "Player",
      "components": [{"type": "InputReader", "fields": {)" +
           reader + R"(}},
                     {"type": "Rigidbody", "fields": {"constraints": 112}},
                     {"type": "CapsuleCollider", "fields": {"radius": 0.5, "height": 2}},
                     {"type": "Health"},
                     {"type": "PlayerBody", "fields": {"playerCamera": {"object": )" +
           std::to_string(cameraId) + R"(, "component": "Camera"},
                                                       "rigidbody": )" +
           own("Rigidbody") + R"(, "health": )" + own("Health") + R"(, "inputReader": )" +
           own("InputReader") +
           R"(}}]},
    {"id": )" +
           std::to_string(cameraId) + R"(, "name": "Camera", "components": [{"type": "Camera"}]})";
}

// Returns two objects in one string, as Player does, so both ids must be free in the scene.
std::string AuthoredScene::Canvas(int canvasId, int eventSystemId) {
    return R"({"id": )" + std::to_string(eventSystemId) +
           R"(, "name": "EventSystem", "components": [{"type": "EventSystem"}]},
    {"id": )" +
           std::to_string(canvasId) +
           R"(, "name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"},
                                                 {"type": "GraphicRaycaster"}]})";
}

// The button refers to its own Image as target graphic. All buttons share y 0 and a width of 120,
// so on one canvas their x values must differ by at least 120 to avoid overlap. A button without
// listeners passes "[]" as onClick.
std::string AuthoredScene::Button(int id, int canvasId, const std::string& name, float x,
                                  const std::string& onClick) {
    const std::string self = std::to_string(id);
    return R"({"id": )" + self + R"(, "name": ")" + name + R"(", "parent": )" + std::to_string(canvasId) +
           R"(,
      "components": [{"type": "RectTransform", "fields": {"sizeDelta": {"x": 120, "y": 40},
                                                           "anchoredPosition": {"x": )" +
           std::to_string(x) + R"(, "y": 0}}},
                     {"type": "Image"},
                     {"type": "Button", "fields": {"targetGraphic": {"object": )" +
           self + R"(, "component": "Image"}, "onClick": )" + onClick + "}}]}";
}

}  // namespace brenloch::test
