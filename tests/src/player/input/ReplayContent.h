#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/src/player/input/PlayerInputFixture.h"

namespace brenloch::test::player_input {

// A scene with the player's input reader: the eleven actions come from the actions asset of the content
// folder, except move Y and swing, which the reader defines itself.
inline constexpr const char* kReaderScene = R"({"objects": [{"id": 1, "name": "Player", "components": [
    {"type": "InputReader", "fields": {
        "moveXAction": {"asset": "input/Player.inputactions.json", "action": "Player/MoveX"},
        "moveYAction": {"name": "MoveY", "type": "Value", "bindings": [{"composite": "1DAxis",
            "parts": {"negative": "<Keyboard>/s", "positive": ["<Keyboard>/w", "<Keyboard>/upArrow"]}}]},
        "jumpAction": {"asset": "input/Player.inputactions.json", "action": "Player/Jump"},
        "effectAction": {"asset": "input/Player.inputactions.json", "action": "Player/EffectAction"},
        "throwAction": {"asset": "input/Player.inputactions.json", "action": "Player/Throw"},
        "diveAction": {"asset": "input/Player.inputactions.json", "action": "Player/Dive"},
        "dashAction": {"asset": "input/Player.inputactions.json", "action": "Player/Dash"},
        "menuAction": {"asset": "input/Player.inputactions.json", "action": "Player/Menu"},
        "interactAction": {"asset": "input/Player.inputactions.json", "action": "Player/Interact"},
        "homingUseAction": {"asset": "input/Player.inputactions.json", "action": "Player/HomingUse"},
        "swingAction": {"name": "Swing", "type": "Button", "bindings": ["<Keyboard>/q"]}}}]}]})";

inline void WriteFile(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

// A content folder whose first scene is the reader scene, as the player opens it.
inline void WriteReaderContent(const std::filesystem::path& folder) {
    WriteFile(folder / "input/Player.inputactions.json", kActionsJson);
    WriteFile(folder / "scenes/Main.scene.json", kReaderScene);
    WriteFile(folder / "catalog.json",
              R"({"scenes": [{"name": "Main", "path": "scenes/Main.scene.json", "inBuild": true}]})");
    WriteFile(folder / "settings.json", R"({"first_scene": "Main"})");
}

}  // namespace brenloch::test::player_input
