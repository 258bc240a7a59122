#include <gtest/gtest.h>

#include "platform/render/renderers/Renderer.h"
#include "platform/ui/canvas/Text.h"
#include "src/camera/samples/TouchCameraSample.h"
#include "tests/src/camera/picking/PickingScene.h"

using brenloch::TouchCameraSample;
using brenloch::test::PickingScene;
using engine::Color;
using engine::Vector3;

namespace {

// The picking scene with the sample, and two items: A (red and blue materials) at (-3, 0) and B at (0, 0).
class SampleScene : public PickingScene {
public:
    SampleScene() {
        a = Item("A", {-3, 0, 0});
        b = Item("B", {0, 0, 0});
        auto renderer = a->gameObject().AddComponent<engine::Renderer>();
        renderer->SetMaterials({{"Red", Color::red()}, {"Blue", Color(0, 0, 1, 1)}});
        aRenderer = renderer;
        sample = engine::GameObject::Create("Sample")->AddComponent<TouchCameraSample>();
        camera->gameObject().SetTag(engine::Camera::kMainCameraTag);
        TouchCameraSample& script = *sample;
        picker->ItemSelected.AddListener(script, [&script](auto item) { script.OnItemSelected(item); });
        picker->ItemDeselected.AddListener(script, [&script](auto item) { script.OnItemDeselected(item); });
        picker->ItemDragBegan.AddListener(script, [&script](auto item) { script.OnItemDragBegan(item); });
        picker->ItemDragEnded.AddListener(
            script, [&script](Vector3 start, auto item) { script.OnItemDragEnded(start, item); });
        world.Step();
        world.StepSeconds(0.6);
    }

    engine::Ref<brenloch::PickableItem> a;
    engine::Ref<brenloch::PickableItem> b;
    engine::Ref<engine::Renderer> aRenderer;
    engine::Ref<TouchCameraSample> sample;
};

TEST(TouchCameraSampleTest, ADestroyedSampleHearsNoMoreTapsOrDrags) {
    SampleScene scene;
    engine::Object::Destroy(scene.sample->gameObject());
    scene.world.Step();
    scene.world.log().Clear();
    scene.Tap(-3, 0);
    scene.Drag(-3, 0, 1.1f, 0.1f);
    scene.world.StepSeconds(1.0);
    EXPECT_EQ(scene.aRenderer->mainColor(0), Color::red()) << "no tint from the destroyed sample";
    EXPECT_EQ(scene.world.log().Count(engine::LogLevel::Exception), 0u);
}

TEST(TouchCameraSampleTest, ADropOnAnOccupiedCellGoesBackAndOneBesideItStays) {
    SampleScene scene;
    scene.Tap(-3, 0);
    scene.Drag(-3, 0, 0.1f, 0.1f);
    EXPECT_EQ(scene.a->transform().position(), Vector3(-3, 0, 0)) << "B sits on that cell";
    scene.Drag(-3, 0, 1.1f, 0.1f);
    EXPECT_EQ(scene.a->transform().position(), Vector3(1, 0, 0));
}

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
