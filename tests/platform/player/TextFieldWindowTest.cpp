#include <fmt/format.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <chrono>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/core/object/GameObject.h"
#include "platform/text/FontAsset.h"
#include "platform/text/TextMeshProUGUI.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/canvas/RectTransform.h"
#include "tests/platform/player/PlayerFixture.h"
#include "tests/support/EngineWorld.h"
#include "tests/support/ScopedEnvironmentVariable.h"
#include "tests/support/ShellCommand.h"
#include "tests/support/VirtualDisplay.h"

namespace {

using brenloch::test::ScopedEnvironmentVariable;
using brenloch::test::player_test::Slurp;

constexpr std::chrono::seconds kFieldWindowPatience{90};
constexpr int kWindowHeight = 240;

// A window of 320 x 240 with a canvas of scale 1: a code editor (its label filling it, 300 x 100 centred
// at 160, 170 from the bottom left), open from the start, and a name field (300 x 40 at 160, 60) that
// starts with the alphabet's first twenty letters.
constexpr const char* kFieldsScene = R"({"objects": [
  {"id": 1, "name": "EventSystem", "components": [{"type": "EventSystem"}]},
  {"id": 2, "name": "Canvas", "components": [{"type": "Canvas"}, {"type": "GraphicRaycaster"}]},
  {"id": 3, "name": "Editor", "parent": 2, "components": [
    {"type": "RectTransform", "fields": {"anchorMin": {"x": 0, "y": 0}, "anchorMax": {"x": 0, "y": 0},
      "sizeDelta": {"x": 300, "y": 100}, "anchoredPosition": {"x": 160, "y": 170}}},
    {"type": "Image", "fields": {"color": {"r": 0.1, "g": 0.1, "b": 0.2, "a": 1}}},
    {"type": "TMP_InputField", "fields": {"lineType": "MultiLineNewline", "text": "robot\nstep 1",
      "textComponent": {"object": 4, "component": "TextMeshProUGUI"}}},
    {"type": "CodeEditor", "fields": {"inputField": {"object": 3, "component": "TMP_InputField"}}}]},
  {"id": 4, "name": "Editor Text", "parent": 3, "components": [
    {"type": "RectTransform", "fields": {"anchorMin": {"x": 0, "y": 0}, "anchorMax": {"x": 1, "y": 1},
      "sizeDelta": {"x": 0, "y": 0}}},
    {"type": "TextMeshProUGUI", "fields": {"text": "", "fontSize": 20}}]},
  {"id": 5, "name": "Name", "parent": 2, "components": [
    {"type": "RectTransform", "fields": {"anchorMin": {"x": 0, "y": 0}, "anchorMax": {"x": 0, "y": 0},
      "sizeDelta": {"x": 300, "y": 40}, "anchoredPosition": {"x": 160, "y": 60}}},
    {"type": "Image", "fields": {"color": {"r": 0.2, "g": 0.2, "b": 0.2, "a": 1}}},
    {"type": "TMP_InputField", "fields": {"text": "abcdefghijklmnopqrst",
      "textComponent": {"object": 6, "component": "TextMeshProUGUI"}}}]},
  {"id": 6, "name": "Name Text", "parent": 5, "components": [
    {"type": "RectTransform", "fields": {"anchorMin": {"x": 0, "y": 0}, "anchorMax": {"x": 1, "y": 1},
      "sizeDelta": {"x": 0, "y": 0}}},
    {"type": "TextMeshProUGUI", "fields": {"text": "", "fontSize": 14}}]}
]})";

// A point of the window (from its top left) as xdotool takes it.
struct WindowPoint {
    int x = 0;
    int y = 0;
};

// Where the code editor's label lays out `text`: the label of the scene, in the editor's fixed-width font.
class EditorLayout {
public:
    explicit EditorLayout(const std::string& text) {
        auto canvas = engine::GameObject::Create("Canvas");
        canvas->AddComponent<engine::Canvas>();
        label_ = engine::GameObject::Create("Label");
        auto& area = engine::RectTransform::Require(*label_);
        area.SetParent(&canvas->transform(), false);
        area.SetSizeDelta({300, 100});
        text_ = label_->AddComponent<engine::TextMeshProUGUI>();
        text_->SetFont(engine::FontAsset::Mono());
        text_->SetFontSize(20);
        text_->SetText(text);
    }

    // Just right of the left edge of the character at `index` (the boundary before it), on its line.
    WindowPoint Before(int index) {
        const engine::TMP_TextInfo& info = text_->textInfo();
        const engine::TMP_CharacterInfo& character = info.characterInfo.at(static_cast<std::size_t>(index));
        const engine::TMP_LineInfo& line = info.lineInfo.at(static_cast<std::size_t>(character.lineNumber));
        const float x = 160.0f + character.origin.x + 1.0f;
        const float y = 170.0f + (line.ascender + line.descender) / 2.0f;
        return {static_cast<int>(x), kWindowHeight - static_cast<int>(y)};
    }

private:
    brenloch::test::EngineWorld world_;
    engine::Ref<engine::GameObject> label_;
    engine::Ref<engine::TextMeshProUGUI> text_;
};

std::string MoveTo(WindowPoint point) {
    return fmt::format(" mousemove --window %1 {} {} sleep 0.2", point.x, point.y);
}

// The player on the scene above in a window of an X server of its own, played by xdotool (whose "type"
// would take the rest of the script as its text: keys are typed with "key").
class TextFieldWindowTest : public brenloch::test::player_test::PlayerFixture {
protected:
    TextFieldWindowTest() { WriteFile("content/scenes/Start.scene.json", kFieldsScene); }

    // Plays the script in the window once the frames run, ends the player and gives the fields as they
    // stand: text, keyboard focus, caret.
    nlohmann::json PlayAndExport(const std::string& script) {
        const pid_t player = Start(
            {"--window", "--size", "320x240", "--export-state", (folder_.path() / "state.json").string()});
        EXPECT_GT(player, 0);
        EXPECT_TRUE(WaitForErrorOutput("running at real time", kFieldWindowPatience)) << Slurp(ErrorFile());
        const auto played = brenloch::test::ShellCommand::Run(
            "xdotool search --sync --name '^Brenloch$' windowfocus --sync %1 sleep 0.5" + script + " 2>&1");
        EXPECT_EQ(played.exitStatus, 0) << played.output;
        kill(player, SIGTERM);
        const auto status = WaitForExit(player, kFieldWindowPatience);
        EXPECT_TRUE(status && WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << Slurp(ErrorFile());
        nlohmann::json fields;
        const auto exported = nlohmann::json::parse(Slurp(folder_.path() / "state.json"));
        for (const auto& object : exported["objects"]) {
            if (object.contains("inputField"))
                fields[object["path"].get<std::string>()] = object["inputField"];
        }
        return fields;
    }

    brenloch::test::VirtualDisplay display_;
    ScopedEnvironmentVariable displayName_{"DISPLAY", display_.name().c_str()};
    ScopedEnvironmentVariable noWayland_{"WAYLAND_DISPLAY", nullptr};
    // The GL driver's allocations, left behind when SDL unloads it, are no leak of the player's.
    ScopedEnvironmentVariable glLeaks_{"LSAN_OPTIONS", "detect_leaks=0"};
    ScopedEnvironmentVariable sdlChooses_{"SDL_VIDEODRIVER", nullptr};
};

TEST_F(TextFieldWindowTest, APersonEditsTheOpenedCodeEditorWithTheMouseAndTheKeysAndEscapeLeavesIt) {
    EditorLayout layout("Zrobot\nstep 1");
    const std::string script =
        // The editor opened with the scene: the first key typed is its.
        " key Z sleep 0.3" +
        // Between the 'o' and the 'b' of line 1.
        MoveTo(layout.Before(3)) + " click 1 sleep 0.3 key X sleep 0.3" +
        // A drag over "step" on line 2, then typed over.
        MoveTo(layout.Before(7)) + " mousedown 1 sleep 0.2" + MoveTo(layout.Before(9)) +
        MoveTo(layout.Before(11)) + " mouseup 1 sleep 0.3 key g o sleep 0.3" +
        " key Home sleep 0.2 key Tab sleep 0.3 key Escape sleep 0.3 key q sleep 0.3";

    const nlohmann::json fields = PlayAndExport(script);

    ASSERT_TRUE(fields.contains("Canvas/Editor")) << fields;
    EXPECT_EQ(fields["Canvas/Editor"]["text"], "ZroXbot\n\tgo 1") << fields;
    EXPECT_EQ(fields["Canvas/Editor"]["focused"], false) << "Escape gives the keyboard back";
}

TEST_F(TextFieldWindowTest, AHeldBackspaceRepeatsAndTheClipboardCopiesFromOneFieldToAnother) {
    const std::string script =
        // Right of the name's last letter, then Backspace held for a second.
        " mousemove --window %1 300 180 sleep 0.2 click 1 sleep 0.3 keydown BackSpace sleep 1"
        " keyup BackSpace sleep 0.3 key p u p i l sleep 0.3 key ctrl+a sleep 0.2 key ctrl+c sleep 0.2"
        // Into the editor: all of its text replaced by what is typed and pasted.
        " mousemove --window %1 160 70 sleep 0.2 click 1 sleep 0.3 key ctrl+a sleep 0.2 key s a y space"
        " sleep 0.2 key ctrl+v sleep 0.3";

    const nlohmann::json fields = PlayAndExport(script);

    ASSERT_TRUE(fields.contains("Canvas/Name")) << fields;
    const std::string name = fields["Canvas/Name"]["text"];
    const std::string alphabet = "abcdefghijklmnopqrst";
    ASSERT_GE(name.size(), 5u) << fields;
    const std::string kept = name.substr(0, name.size() - 5);
    EXPECT_EQ(name.substr(kept.size()), "pupil") << fields;
    EXPECT_EQ(alphabet.substr(0, kept.size()), kept) << fields;
    EXPECT_LE(kept.size(), alphabet.size() - 3) << "the held key deletes more than once: " << fields;
    EXPECT_EQ(fields["Canvas/Editor"]["text"], "say " + name) << fields;
}

}  // namespace
