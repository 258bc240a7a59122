/*
 * Parses input action assets from JSON and checks lookup, enabling, references and the errors
 * logged for bad input. The tests of sound input share playerActions, while each MalformedCase
 * feeds one flawed text to a single parameterised test, which expects exactly one error.
 * Throughout, a flaw costs as little as possible: a missing file gives an empty asset and a bad
 * entry leaves its neighbours loaded. A LogCapture has to be created before the call whose
 * messages it is to collect.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/core/app/Debug.h"
#include "platform/input/actions/InputActionAsset.h"
#include "platform/input/actions/InputActionProperty.h"
#include "tests/platform/input/InputTestFixture.h"
#include "tests/support/TempFolder.h"

using namespace engine;

namespace {

// Mixes the forms the reader accepts: a binding as a plain path or as an object, a composite part
// as one path or a list, and entries with and without "id" or "type". Both maps hold a "Jump",
// which lets the tests tell a full path from a bare name.
constexpr const char* playerActions = R"({
  "maps": [
    { "name": "Player", "id": "map-1", "actions": [
      { "name": "Jump", "id": "act-jump", "type": "Button",
        "bindings": ["<Keyboard>/space", { "path": "<Touchscreen>/primaryTouch/press" }] },
      { "name": "Move", "type": "Value",
        "bindings": [{ "composite": "2DVector",
                       "parts": { "up": ["<Keyboard>/w", "<Keyboard>/upArrow"], "down": "<Keyboard>/s",
                                  "left": "<Keyboard>/a", "right": "<Keyboard>/d" } }] },
      { "name": "Point", "type": "PassThrough", "bindings": ["<Mouse>/position"] }
    ] },
    { "name": "Menu", "actions": [ { "name": "Jump", "bindings": ["<Keyboard>/enter"] } ] }
  ]
})";

}  // namespace

using InputActionAssetTest = InputTest;

TEST_F(InputActionAssetTest, ReadsMapsActionsAndBindings) {
    LogCapture capture;
    const auto asset = InputActionAsset::Parse(playerActions, "content/input/player.json");
    EXPECT_EQ(capture.Count(LogLevel::Error), 0u);
    ASSERT_EQ(asset->actionMaps().size(), 2u);
    // The asset is named after the file, without folder or extension.
    EXPECT_EQ(asset->name(), "player");

    InputAction* jump = asset->FindAction("Player/Jump");
    ASSERT_NE(jump, nullptr);
    EXPECT_EQ(jump->type(), InputActionType::Button);
    EXPECT_EQ(jump->bindings().size(), 2u);
    // FindActionMap takes an id as well as a name, and FindAction does the same below.
    EXPECT_EQ(jump->actionMap(), asset->FindActionMap("map-1"));
    EXPECT_EQ(asset->FindAction("act-jump"), jump);
    // Lookup ignores letter case, for the map and the action alike.
    EXPECT_EQ(asset->FindAction("player/jump"), jump);
    // Both maps have a "Jump"; the bare name gives the one in the first map.
    EXPECT_EQ(asset->FindAction("Jump"), jump);
    EXPECT_EQ(asset->FindAction("Menu/Jump"), asset->FindActionMap("Menu")->FindAction("Jump"));
    EXPECT_EQ(asset->FindAction("Player/Dash"), nullptr);
    // This entry has no "type", so Button is the default.
    EXPECT_EQ(asset->FindActionMap("Menu")->FindAction("Jump")->type(), InputActionType::Button);
}

TEST_F(InputActionAssetTest, MapsSwitchTheirActionsTogether) {
    const auto asset = InputActionAsset::Parse(playerActions, "player.json");
    InputActionMap& player = *asset->FindActionMap("Player");
    player.Enable();
    EXPECT_TRUE(player.enabled());
    EXPECT_FALSE(asset->FindActionMap("Menu")->enabled());

    // The touch presses Jump through its second binding, with the space key left up. W and D
    // together point to (1, 1), which is scaled to length 1, so x is 1 / sqrt(2), about 0.7071.
    Frame({InputEvent::Touch(1, TouchPhase::Began, {5, 5}), InputEvent::KeyDown(Key::W),
           InputEvent::KeyDown(Key::D)});
    EXPECT_TRUE(asset->FindAction("Player/Jump")->IsPressed());
    EXPECT_NEAR(asset->FindAction("Player/Move")->ReadValue<Vector2>().x, 0.7071068f, 1e-5f);

    // Takes effect at once, without another Frame: Jump reads as released although the touch has
    // not ended.
    player.Disable();
    EXPECT_FALSE(player.enabled());
    EXPECT_FALSE(asset->FindAction("Player/Jump")->IsPressed());
}

TEST_F(InputActionAssetTest, LoadsFromAFileAndReportsAMissingOne) {
    brenloch::test::TempFolder folder;
    const auto file = folder.path() / "actions.json";
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // Load opens the file.
    std::ofstream(file) << playerActions;
    EXPECT_NE(InputActionAsset::Load(file)->FindAction("Player/Move"), nullptr);

    LogCapture capture;
    // A failed load still returns an asset, one without maps, so the result can be used without a
    // null check.
    const auto missing = InputActionAsset::Load(folder.path() / "absent.json");
    EXPECT_TRUE(missing->actionMaps().empty());
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "absent.json"));
}

TEST_F(InputActionAssetTest, ReferencesAndEmbeddedActions) {
    const auto asset = InputActionAsset::Parse(playerActions, "player.json");
    // A JSON string refers to an action of the given asset, and the property keeps a reference
    // that leads back to that asset. A JSON object, as further down, defines an action of its own.
    const auto referenced = InputActionProperty::FromJson("Player/Jump", asset, "scene.json");
    EXPECT_EQ(referenced.action(), asset->FindAction("Player/Jump"));
    ASSERT_NE(referenced.reference(), nullptr);
    EXPECT_EQ(referenced.reference()->asset(), asset);

    const auto embedded = InputActionProperty::FromJson(
        nlohmann::json::parse(R"({ "name": "Use", "bindings": ["<Keyboard>/f"] })"), asset, "scene.json");
    ASSERT_NE(embedded.action(), nullptr);
    EXPECT_EQ(embedded.action()->actionMap(), nullptr);
    // An embedded action belongs to no map, so no map's Enable reaches it and it has to be enabled
    // by itself.
    embedded.action()->Enable();
    Frame({InputEvent::KeyDown(Key::F)});
    EXPECT_TRUE(embedded.action()->WasPressedThisFrame());

    LogCapture capture;
    const InputActionProperty missing = InputActionProperty::FromJson("Player/Fly", asset, "scene.json");
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "'Player/Fly'"));
    ASSERT_NE(missing.action(), nullptr) << "a missing action reads as no input, not as an empty field";
    EXPECT_TRUE(missing.action()->bindings().empty());
    EXPECT_FALSE(missing.action()->IsPressed());
    EXPECT_EQ(InputActionProperty::FromJson(12, asset, "scene.json").action(), nullptr);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "scene.json"));
}

// One flawed asset text and what is expected of it. The name becomes part of the test's name, so
// it has to be unique and made of letters and digits. An empty loaded list checks nothing about
// which actions remain.
struct MalformedCase {
    const char* name;
    const char* json;
    // Fragments of the one error expected, besides the file name.
    std::vector<const char*> error;
    // Actions of map "P" that still load.
    std::vector<const char*> loaded;
};

// InputTest is already a test fixture, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second testing::Test base.
class MalformedAssetTest : public InputTest, public ::testing::WithParamInterface<MalformedCase> {};

TEST_P(MalformedAssetTest, LogsTheFileAndEntryAndKeepsTheRest) {
    const auto& param = GetParam();
    LogCapture capture;
    const auto asset = InputActionAsset::Parse(param.json, "bad.json");
    // Has to stop the test on failure, because front() below needs an entry. One flaw must give
    // one error, not a chain of them. The message read next is the first entry of any level, so
    // nothing may be logged ahead of the error.
    ASSERT_EQ(capture.Count(LogLevel::Error), 1u);
    const std::string& message = capture.entries().front().message;
    EXPECT_NE(message.find("bad.json"), std::string::npos) << message;
    for (const char* fragment : param.error) {
        EXPECT_NE(message.find(fragment), std::string::npos) << message << " lacks " << fragment;
    }
    // Actions are looked up under "P/", so a case that lists any needs a map of that name.
    for (const char* action : param.loaded) {
        EXPECT_NE(asset->FindAction(std::string("P/") + action), nullptr) << action;
    }
}

// Messages count from 1, so the first array element is "map 1", "action 1" or "binding 1"; once a
// name is known, it is used instead, as in 'P/A'. "p" collides with "P" because names ignore case,
// and a slash is refused in a name since it separates map from action in a path. A flaw inside a
// binding still expects its action to load, while for an unknown type only the neighbour B is
// expected. "up" is a part of 2DVector but not of 1DAxis.
INSTANTIATE_TEST_SUITE_P(
    Entries, MalformedAssetTest,
    ::testing::Values(
        MalformedCase{"NotJson", "{ maps", {"not valid JSON"}, {}},
        MalformedCase{"NoMaps", R"({ "actions": [] })", {"\"maps\""}, {}},
        MalformedCase{"MapNotObject",
                      R"({ "maps": [ 3, { "name": "P", "actions": [ { "name": "A" } ] } ] })",
                      {"map 1"},
                      {"A"}},
        MalformedCase{"MapWithoutName", R"({ "maps": [ { "actions": [] } ] })", {"map 1", "\"name\""}, {}},
        MalformedCase{
            "MapWithoutActions", R"({ "maps": [ { "name": "P" } ] })", {"map 'P'", "\"actions\""}, {}},
        MalformedCase{
            "DuplicateMap",
            R"({ "maps": [ { "name": "P", "actions": [ { "name": "A" } ] }, { "name": "p", "actions": [] } ] })",
            {"map 'p'", "earlier"},
            {"A"}},
        MalformedCase{
            "ActionWithoutName",
            R"({ "maps": [ { "name": "P", "actions": [ { "type": "Button" }, { "name": "B" } ] } ] })",
            {"action 1 of map 'P'", "\"name\""},
            {"B"}},
        MalformedCase{"NameWithSlash",
                      R"({ "maps": [ { "name": "P", "actions": [ { "name": "A/B" } ] } ] })",
                      {"'P/A/B'", "'/'"},
                      {}},
        MalformedCase{"DuplicateAction",
                      R"({ "maps": [ { "name": "P", "actions": [ { "name": "A" }, { "name": "A" } ] } ] })",
                      {"'P/A'", "earlier"},
                      {"A"}},
        MalformedCase{
            "UnknownType",
            R"({ "maps": [ { "name": "P", "actions": [ { "name": "A", "type": "Trigger" }, { "name": "B" } ] } ] })",
            {"'P/A'", "type"},
            {"B"}},
        MalformedCase{
            "BindingsNotArray",
            R"({ "maps": [ { "name": "P", "actions": [ { "name": "A", "bindings": "<Keyboard>/a" } ] } ] })",
            {"'P/A'", "\"bindings\""},
            {}},
        MalformedCase{
            "BadPathSyntax",
            R"({ "maps": [ { "name": "P", "actions": [ { "name": "A", "bindings": ["Keyboard/a", "<Keyboard>/b"] } ] } ] })",
            {"binding 1 of action 'P/A'", "control path"},
            {"A"}},
        MalformedCase{
            "UnknownDevice",
            R"({ "maps": [ { "name": "P", "actions": [ { "name": "A", "bindings": ["<Gamepad>/buttonSouth"] } ] } ] })",
            {"binding 1 of action 'P/A'", "'<Gamepad>/buttonSouth'"},
            {"A"}},
        MalformedCase{
            "UnknownControl",
            R"({ "maps": [ { "name": "P", "actions": [ { "name": "A", "bindings": ["<Keyboard>/spce"] } ] } ] })",
            {"'<Keyboard>/spce'"},
            {"A"}},
        MalformedCase{
            "PathAndComposite",
            R"({ "maps": [ { "name": "P", "actions": [ { "name": "A", "bindings": [ { "path": "<Keyboard>/a", "composite": "2DVector" } ] } ] } ] })",
            {"binding 1", "either"},
            {"A"}},
        MalformedCase{
            "UnknownComposite",
            R"({ "maps": [ { "name": "P", "actions": [ { "name": "A", "bindings": [ { "composite": "3DVector", "parts": { "up": "<Keyboard>/w" } } ] } ] } ] })",
            {"binding 1", "composite"},
            {"A"}},
        MalformedCase{
            "UnknownMode",
            R"({ "maps": [ { "name": "P", "actions": [ { "name": "A", "bindings": [ { "composite": "2DVector", "mode": "Round", "parts": { "up": "<Keyboard>/w" } } ] } ] } ] })",
            {"binding 1", "mode"},
            {"A"}},
        MalformedCase{
            "UnknownPart",
            R"({ "maps": [ { "name": "P", "actions": [ { "name": "A", "bindings": [ { "composite": "1DAxis", "parts": { "up": "<Keyboard>/w" } } ] } ] } ] })",
            {"part 'up' of binding 1 of action 'P/A'"},
            {"A"}},
        MalformedCase{
            "NoParts",
            R"({ "maps": [ { "name": "P", "actions": [ { "name": "A", "bindings": [ { "composite": "2DVector" } ] } ] } ] })",
            {"binding 1", "\"parts\""},
            {"A"}},
        MalformedCase{
            "BadPartPath",
            R"({ "maps": [ { "name": "P", "actions": [ { "name": "A", "bindings": [ { "composite": "2DVector", "parts": { "up": ["<Keyboard>/w", 5] } } ] } ] } ] })",
            {"part 'up'", "control path"},
            {"A"}},
        MalformedCase{
            "ScaleNotNumber",
            R"({ "maps": [ { "name": "P", "actions": [ { "name": "A", "bindings": [ { "path": "<Mouse>/delta/x", "scale": "2" } ] } ] } ] })",
            {"binding 1", "\"scale\""},
            {"A"}}),
    [](const auto& info) { return std::string(info.param.name); });
