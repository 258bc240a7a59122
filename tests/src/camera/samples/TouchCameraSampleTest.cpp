/*
 * Checks that the touch camera sample reacts once to each picking or tap event, by counting its
 * log lines and by reading the tints and positions it leaves on the items. SampleScene wires the
 * sample by hand on top of the picking scene, while one test loads the bundled scene file and
 * plays its replay, so the wiring stored in that file is tested too. Event lines recorded by the
 * base scene and lines logged by the sample are separate records of the same input. Comparing the
 * two shows whether an event was lost or delivered twice.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "platform/core/scene/SceneFileReader.h"
#include "platform/physics/colliders2d/BoxCollider2D.h"
#include "platform/render/renderers/Renderer.h"
#include "platform/ui/canvas/Text.h"
#include "src/camera/samples/TouchCameraSample.h"
#include "tests/src/camera/picking/PickingScene.h"
#include "tests/support/ProjectPaths.h"

// Declared by hand with C linkage, so the name must match the definition exactly. The bundled
// scene test calls it before loading, because the scene file refers to components by their type
// names.
extern "C" void BrenlochRegisterTypes();

using brenloch::TouchCameraSample;
using brenloch::test::PickingScene;
using engine::Color;
using Lines = std::vector<std::string>;
using engine::Vector3;

namespace {

// Counts the entries that begin with the given text. A short prefix gathers several kinds of line:
// "Object tapped" matches both "Object tapped: A" and "Object tapped (2D): Flat".
std::size_t LinesStartingWith(const engine::LogCapture& log, const std::string& start) {
    std::size_t count = 0;
    // With a start position of 0, rfind can only match at the beginning of the message, so text
    // further inside it does not count.
    for (const engine::LogEntry& entry : log.entries())
        count += entry.message.rfind(start, 0) == 0 ? 1 : 0;
    return count;
}

// The picking scene with the sample wired by method name to the picking controller's item events and
// the camera's tap events, as the sample scene wires it, two items: A (red and blue materials) at
// (-3, 0) and B at (0, 0), and a flat 2D box at (5, -3).
class SampleScene : public PickingScene {
public:
    // The items come first because the picker is null until the first Item call, and the listeners
    // below need it. A gets two materials of different colours, so that a test can tell whether
    // each one is restored to its own. The closing step and pause let the new components settle
    // before the first tap.
    SampleScene() {
        a = Item("A", {-3, 0, 0});
        b = Item("B", {0, 0, 0});
        auto renderer = a->gameObject().AddComponent<engine::Renderer>();
        renderer->SetMaterials({{"Red", Color::red()}, {"Blue", Color(0, 0, 1, 1)}});
        aRenderer = renderer;
        engine::GameObject::Create("Flat")->AddComponent<engine::BoxCollider2D>()->transform().SetPosition(
            {5, -3, 0});
        sample = engine::GameObject::Create("Sample")->AddComponent<TouchCameraSample>();
        camera->gameObject().SetTag(engine::Camera::kMainCameraTag);
        // Persistent listeners find their method by its name, so renaming a handler of the sample
        // breaks the link without a compile error here. The exact log counts in the tests are what
        // would show it.
        controller->ObjectTapped.AddPersistentListener(sample, "OnObjectTapped");
        controller->ObjectTapped2D.AddPersistentListener(sample, "OnObjectTapped2D");
        picker->ItemSelected.AddPersistentListener(sample, "OnItemSelected");
        picker->ItemSelectedInfo.AddPersistentListener(sample, "OnItemSelectedInfo");
        picker->ItemDeselected.AddPersistentListener(sample, "OnItemDeselected");
        picker->ItemDragBegan.AddPersistentListener(sample, "OnItemDragBegan");
        picker->ItemDragged.AddPersistentListener(sample, "OnItemDragged");
        picker->ItemDragEnded.AddPersistentListener(sample, "OnItemDragEnded");
        world.Step();
        world.StepSeconds(0.6);
    }

    std::size_t Logged(const std::string& start) { return LinesStartingWith(world.log(), start); }

    engine::Ref<brenloch::PickableItem> a;
    engine::Ref<brenloch::PickableItem> b;
    engine::Ref<engine::Renderer> aRenderer;
    engine::Ref<TouchCameraSample> sample;
};

// Walks through a tap, a drag, a tap on empty ground and a tap on the 2D box, with pauses between
// them, and checks the log after each.
TEST(TouchCameraSampleTest, EachPickingAndTapEventReachesTheSampleOnce) {
    SampleScene scene;
    scene.Tap(-3, 0);
    EXPECT_EQ(scene.Logged("Object tapped: A"), 1u);
    EXPECT_EQ(scene.Logged("Item selected: A"), 1u);
    EXPECT_EQ(scene.Logged("Item selection: A long tap False"), 1u);
    scene.world.StepSeconds(0.6);
    // One step makes a single move event, hence exactly one "Item dragged" line. The end point
    // (-0.1, 0.1) snaps to (0, 0), where B stands, so A is sent back.
    scene.Drag(-3, 0, -0.1f, 0.1f, 1);
    EXPECT_EQ(scene.Logged("Item dragged: A"), 1u);
    EXPECT_EQ(scene.lines, (Lines{"selected A", "began A", "ended A"}));
    EXPECT_EQ(scene.a->transform().position(), Vector3(-3, 0, 0)) << "dropped on B's cell: back to the start";
    EXPECT_EQ(scene.aRenderer->mainColor(0), TouchCameraSample::kSelectedTint)
        << "green again after the drop";
    scene.world.StepSeconds(0.6);
    scene.Tap(4, 3);
    EXPECT_EQ(scene.Logged("Item deselected: A"), 1u);
    scene.world.StepSeconds(0.6);
    scene.Tap(5, -3);
    EXPECT_EQ(scene.Logged("Object tapped (2D): Flat"), 1u);
    // The two lines are the tap on A and the 2D tap on Flat. The drag and the tap on empty ground
    // must add none.
    EXPECT_EQ(scene.Logged("Object tapped"), 2u) << "no tap reached the sample twice";
    EXPECT_EQ(scene.world.log().Count(engine::LogLevel::Error), 0u);
}

// The bundled sample scene played with its own replay: every selection the picking controller raises
// and every tap on an item reach the sample once.
TEST(TouchCameraSampleTest, TheBundledSceneWiresEachEventToTheSampleOnce) {
    brenloch::test::FreshInput input;
    engine::Screen::SetResolution(1920, 1080, engine::FullScreenMode::Windowed);
    BrenlochRegisterTypes();
    // The bundled folder becomes the content root for the length of the test. The former root is
    // kept so that it can be put back at the end.
    const auto folder = brenloch::test::SourceDir() / "samples" / "touch-camera";
    const std::filesystem::path previousContent = engine::ContentFolder::root();
    engine::ContentFolder::Use(folder);
    brenloch::test::EngineWorld world;
    std::ifstream sceneFile(folder / "scenes" / "TouchCamera.scene.json");
    std::ifstream replayFile(folder / "replays" / "tap-drag-pinch.replay");
    std::stringstream sceneText, replayText;
    sceneText << sceneFile.rdbuf();
    replayText << replayFile.rdbuf();
    engine::SceneFileReader::LoadText(sceneText.str(), "TouchCamera.scene.json");
    auto picker = engine::Object::FindObjectOfType<brenloch::PickDragController>();
    ASSERT_NE(picker, nullptr);
    int selections = 0;
    // An independent count of the selections, taken straight from the picker's event. The sample's
    // log lines are measured against it, so the test need not know how many selections the replay
    // makes.
    const auto counting =
        picker->ItemSelected.SubscribeListener([&](engine::Ref<engine::Transform>) { ++selections; });
    auto replay = engine::InputReplay::Parse(replayText.str(), "tap-drag-pinch.replay");
    // Touches due in a frame are queued before the step that handles them. Swapping the two calls
    // would deliver each of them a frame late.
    for (int frame = 1; frame <= 240; ++frame) {
        replay.QueueDue(frame, world.clock().Now());
        world.Step();
    }
    // Without this check the two comparisons below would also hold at zero, when the replay
    // selects nothing.
    EXPECT_GT(selections, 0);
    EXPECT_EQ(LinesStartingWith(world.log(), "Item selected: Red"), static_cast<std::size_t>(selections));
    EXPECT_EQ(LinesStartingWith(world.log(), "Item selection: Red"), static_cast<std::size_t>(selections));
    EXPECT_EQ(LinesStartingWith(world.log(), "Object tapped: Red"), 1u);
    EXPECT_EQ(LinesStartingWith(world.log(), "Item deselected: Red"), 1u);
    EXPECT_EQ(world.log().Count(engine::LogLevel::Error), 0u);
    engine::ContentFolder::Use(previousContent);
    engine::Screen::ResetState();
}

// The listeners wired by name still point at the destroyed sample when A is tapped and dragged.
// They must neither throw nor tint the item, so A keeps its red.
TEST(TouchCameraSampleTest, ADestroyedSampleHearsNoMoreTapsOrDrags) {
    SampleScene scene;
    engine::Object::Destroy(scene.sample->gameObject());
    scene.world.Step();
    // Cleared after the step that follows the destruction, so the exception count covers only the
    // tap, the drag and the second after them.
    scene.world.log().Clear();
    scene.Tap(-3, 0);
    scene.Drag(-3, 0, 1.1f, 0.1f);
    scene.world.StepSeconds(1.0);
    EXPECT_EQ(scene.aRenderer->mainColor(0), Color::red()) << "no tint from the destroyed sample";
    EXPECT_EQ(scene.world.log().Count(engine::LogLevel::Exception), 0u);
}

// The first drop snaps to (0, 0), B's cell, and A returns to (-3, 0), which is why the second drag
// can start there again. The second drop snaps from (1.1, 0.1) to (1, 0), the free cell next to B,
// and stays.
TEST(TouchCameraSampleTest, ADropOnAnOccupiedCellGoesBackAndOneBesideItStays) {
    SampleScene scene;
    scene.Tap(-3, 0);
    scene.Drag(-3, 0, 0.1f, 0.1f);
    EXPECT_EQ(scene.a->transform().position(), Vector3(-3, 0, 0)) << "B sits on that cell";
    scene.Drag(-3, 0, 1.1f, 0.1f);
    EXPECT_EQ(scene.a->transform().position(), Vector3(1, 0, 0));
}

// Selection tints both materials alike, so the original colours have to be remembered per
// material: after the empty tap the first is red again and the second blue. The drag ends on the
// free cell (-2, 2), so this drop is not sent back.
TEST(TouchCameraSampleTest, TintsShowTheSelectionAndTheDragAndDeselectionRestoresTheColours) {
    SampleScene scene;
    scene.Tap(-3, 0);
    EXPECT_EQ(scene.aRenderer->mainColor(0), TouchCameraSample::kSelectedTint);
    EXPECT_EQ(scene.aRenderer->mainColor(1), TouchCameraSample::kSelectedTint);
    scene.Drag(-3, 0, -2, 2);
    EXPECT_EQ(scene.aRenderer->mainColor(0), TouchCameraSample::kSelectedTint)
        << "green again after the drop";
    scene.world.StepSeconds(0.6);
    scene.Tap(4, 3);
    EXPECT_EQ(scene.aRenderer->mainColor(0), Color::red());
    EXPECT_EQ(scene.aRenderer->mainColor(1), Color(0, 0, 1, 1));
}

// The first message would run out at 5 s. The second starts at 3 s, so it still shows at 6 s and
// is gone at 8.5 s, after its own 5 s have passed. Were the first timer left running, the text
// would already be hidden at the first check.
TEST(TouchCameraSampleTest, ASecondMessageReplacesTheFirstAndRestartsItsTime) {
    SampleScene scene;
    auto text = engine::GameObject::Create("Message")->AddComponent<engine::Text>();
    scene.sample->messageText = text;
    scene.sample->ShowMessage("first", 5.0f);
    scene.world.StepSeconds(3.0);
    scene.sample->ShowMessage("second", 5.0f);
    scene.world.StepSeconds(3.0);
    EXPECT_TRUE(text->enabled());
    EXPECT_EQ(text->text(), "second");
    scene.world.StepSeconds(2.5);
    EXPECT_FALSE(text->enabled());
}

}  // namespace
