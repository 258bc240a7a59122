/*
 * Builds a scene as JSON, loads it through the scene file reader and compares the component fields
 * with the values written there. It covers plain strings, a nested settings object, an asset
 * reference, and references to other objects and components by id. The types have to be registered
 * before the text is loaded, since the data names components by strings.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/core/object/GameObject.h"
#include "platform/core/scene/SceneFileReader.h"
#include "src/foundation/loading/screen/LoadingScreen.h"
#include "src/foundation/loading/screen/RevealPanel.h"
#include "src/foundation/loading/startup/SceneLoader.h"
#include "src/foundation/loading/startup/StartupScene.h"
#include "src/foundation/loading/startup/TransitionOverlay.h"
#include "src/foundation/version/VersionCheck.h"
#include "tests/support/EngineWorld.h"

// Declared by hand with C linkage, so the name must match the definition exactly.
extern "C" void BrenlochRegisterTypes();

namespace {

using nlohmann::json;

// Every object is written as inactive, so the test can look at the fields without the components
// starting their work.
json Object(int id, const std::string& name, const json& components) {
    return {{"id", id}, {"name", name}, {"active", false}, {"components", components}};
}

// The start-up and loading components as scene data names them, with their serialized fields.
TEST(StartupComponentsSceneTest, SceneDataSetsTheSerializedFields) {
    brenloch::test::EngineWorld world;
    BrenlochRegisterTypes();
    // Names object 2 from inside object 1, so the reference points forward to an object that comes
    // later in the data. The reader has to resolve it once both exist.
    const json overlayRef = {{"object", 2}, {"component", "TransitionOverlay"}};
    const json scene = {
        {"objects",
         {Object(1, "Startup",
                 {{{"type", "StartupScene"},
                   {"fields", {{"guestSceneName", "GuestMenu"}, {"accountSceneName", "AccountMenu"}}}},
                  {{"type", "SceneLoader"}, {"fields", {{"failureOverlay", overlayRef}}}}}),
          Object(2, "Overlay",
                 {{{"type", "TransitionOverlay"}, {"fields", {{"label", nullptr}}}},
                  {{"type", "RevealPanel"}, {"fields", {{"busyIndicator", {{"object", 1}}}}}}}),
          Object(3, "Loading",
                 {{{"type", "VersionCheck"}, {"fields", {{"settings", {{"storePageId", "brenloch"}}}}}},
                  {{"type", "LoadingScreen"},
                   {"fields",
                    {{"sceneReference", "Scenes/Harbour"},
                     {"versionCheck", {{"object", 3}, {"component", "VersionCheck"}}}}}}})}}};

    // The checks below rely on the roots keeping the order of the array: roots[0] is id 1,
    // roots[1] is id 2 and roots[2] is id 3.
    const auto roots = engine::SceneFileReader::LoadText(scene.dump(), "startup test scene");
    ASSERT_EQ(roots.size(), 3u);
    // Also covers the null label of the overlay, which must be accepted without an error in the
    // log.
    EXPECT_EQ(world.log().Count(engine::LogLevel::Error), 0u);

    auto startup = roots[0]->GetComponent<brenloch::StartupScene>();
    EXPECT_EQ(startup->guestSceneName, "GuestMenu");
    EXPECT_EQ(startup->accountSceneName, "AccountMenu");
    auto overlay = roots[1]->GetComponent<brenloch::TransitionOverlay>();
    EXPECT_EQ(roots[0]->GetComponent<brenloch::SceneLoader>()->failureOverlay, overlay);
    // This reference has an object id but no component name, so it resolves to the game object
    // itself.
    EXPECT_EQ(roots[1]->GetComponent<brenloch::RevealPanel>()->busyIndicator.get(), roots[0]);
    auto check = roots[2]->GetComponent<brenloch::VersionCheck>();
    EXPECT_EQ(check->settings.storePageId, "brenloch");
    auto screen = roots[2]->GetComponent<brenloch::LoadingScreen>();
    EXPECT_EQ(screen->sceneReference.RuntimeKey(), "Scenes/Harbour");
    // The screen refers to a component on its own object, and must hold the same instance that
    // GetComponent returns.
    EXPECT_EQ(screen->versionCheck, check);
}

}  // namespace
