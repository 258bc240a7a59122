/*
 * Checks how load progress turns into text and a bar, from the static formatting functions up to
 * the layout of the bundled loading scene. The fixture builds a DownloadProgressView with a slider
 * and separate text objects, and its tests pass LoadProgress values to Show and read the parts
 * back. The last test instead loads the scene from the bundle's JSON and compares drawn
 * rectangles, so it depends on the object names and layout in that file too.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/core/app/Settings.h"
#include "platform/core/math/Rect.h"
#include "platform/core/object/Object.h"
#include "platform/core/object/World.h"
#include "platform/core/scene/SceneFileReader.h"
#include "platform/ui/canvas/RectTransform.h"
#include "src/foundation/loading/screen/DownloadProgressView.h"
#include "tests/src/foundation/windows/WindowScene.h"
#include "tests/support/ProjectPaths.h"

extern "C" void BrenlochRegisterTypes();

namespace {

using brenloch::DownloadProgressView;
using brenloch::LoadPhase;
using brenloch::LoadProgress;

TEST(DownloadProgressViewFormat, BytesScaleUpToGibibytes) {
    // 64 bits wide because the largest case, 10 * 1024^4, is far beyond a 32-bit integer.
    constexpr std::int64_t kKibi = 1024;
    // A unit begins at 1024 of the one below: 1023 is still shown in bytes, and 1536 / 1024 gives
    // 1.5 KB. GB is the last unit, so 10 * 1024^4 bytes become 10240 GB instead of moving on to a
    // larger one.
    const std::pair<std::int64_t, const char*> cases[] = {
        {0, "0 B"},
        {1023, "1023 B"},
        {kKibi, "1 KB"},
        {1536, "1.5 KB"},
        {kKibi * kKibi, "1 MB"},
        {kKibi * kKibi * kKibi, "1 GB"},
        {10 * kKibi * kKibi * kKibi * kKibi, "10240 GB"},
    };
    for (const auto& [bytes, text] : cases)
        EXPECT_EQ(DownloadProgressView::FormatBytes(bytes), text) << bytes;
}

TEST(DownloadProgressViewFormat, StatusTextPrefersTheMessageExceptWhileDownloading) {
    struct Case {
        LoadPhase phase;
        std::optional<std::string> message;
        std::string_view expected;
    };
    // A missing message and an empty one are treated alike: both fall back to the text of the
    // phase. Downloading ignores even a real message, and a phase without a text of its own, here
    // the value 7, gives an empty string.
    const Case cases[] = {
        {LoadPhase::Preparing, std::nullopt, DownloadProgressView::kPreparingText},
        {LoadPhase::Loading, std::string(), DownloadProgressView::kLoadingText},
        {LoadPhase::Downloading, std::string("Forest"), DownloadProgressView::kDownloadingText},
        {LoadPhase::Loading, std::string("Forest"), "Forest"},
        {static_cast<LoadPhase>(7), std::nullopt, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DownloadProgressView::GetStatusText(LoadProgress(c.phase, 0.5f, 0, 0, c.message)),
                  c.expected)
            << static_cast<int>(c.phase) << " " << c.message.value_or("(none)");
}

class DownloadProgressViewTest : public ::testing::Test {
protected:
    static engine::Ref<engine::Text> MakeText(const char* name) {
        return engine::GameObject::Create(name)->AddComponent<engine::Text>();
    }

    DownloadProgressViewTest() {
        view = brenloch::test::window_scene::MakeComponent<DownloadProgressView>(
            "Progress", [](DownloadProgressView& v) {
                v.bar = engine::GameObject::Create("Bar")->AddComponent<engine::Slider>();
                v.statusText = MakeText("Status");
                v.percentText = MakeText("Percent");
                v.sizeText = MakeText("Size");
                v.remainingText = MakeText("Remaining");
            });
    }

    // Built before the constructor body creates objects in it and, being declared above view,
    // destroyed after it.
    brenloch::test::EngineWorld world;
    engine::Ref<DownloadProgressView> view;
};

TEST_F(DownloadProgressViewTest, ShowsADownloadWithItsSizes) {
    view->Show(LoadProgress(LoadPhase::Downloading, 0.375f, 1536, 4096, std::nullopt));

    EXPECT_FLOAT_EQ(view->bar->value(), 0.375f);
    // 37.5 becomes 38 here, while 12.5 becomes 12 in the next test: an exact half goes to the even
    // number.
    EXPECT_EQ(view->percentText->text(), "38%");
    EXPECT_EQ(view->statusText->text(), DownloadProgressView::kDownloadingText);
    EXPECT_EQ(view->sizeText->text(), "1.5 KB / 4 KB");
    // What remains is 4096 - 1536 = 2560 bytes, which is 2.5 KB.
    EXPECT_EQ(view->remainingText->text(), "2.5 KB");
}

TEST_F(DownloadProgressViewTest, LeavesTheSizesEmptyWithoutATotal) {
    // This first call fills the size texts, so the second one has to clear them and can't simply
    // leave them alone.
    view->Show(LoadProgress(LoadPhase::Downloading, 0.5f, 10, 20, std::nullopt));
    view->Show(LoadProgress(LoadPhase::Loading, 0.125f, 0, 0, std::string("Caves")));

    EXPECT_EQ(view->percentText->text(), "12%");
    EXPECT_EQ(view->statusText->text(), "Caves");
    EXPECT_EQ(view->sizeText->text(), "");
    EXPECT_EQ(view->remainingText->text(), "");
}

TEST_F(DownloadProgressViewTest, ShowWorksWithoutAnyParts) {
    // No part is assigned, so Show has to skip each missing one without logging an error.
    auto bare = brenloch::test::window_scene::MakeComponent<DownloadProgressView>("Bare");
    bare->Show(LoadProgress(LoadPhase::Downloading, 0.5f, 10, 20, std::nullopt));
    EXPECT_EQ(world.log().Count(engine::LogLevel::Error), 0u);
}

TEST_F(DownloadProgressViewTest, SetVisibleSwitchesTheViewAndTheBar) {
    view->SetVisible(false);
    EXPECT_FALSE(view->gameObject().activeSelf());
    // The bar is an object of its own here, not a child of the view, so it only follows if
    // SetVisible switches it as well.
    EXPECT_FALSE(view->bar->gameObject().activeSelf());

    view->SetVisible(true);
    EXPECT_TRUE(view->gameObject().activeSelf());
    EXPECT_TRUE(view->bar->gameObject().activeSelf());
}

// The drawn rectangle of the bundled loading scene's object of that name.
engine::Rect LoadingSceneRect(const std::string& name) {
    const engine::Ref<engine::GameObject> object = engine::GameObject::Find(name);
    // ASSERT_NE can't be used in a function that returns a value, so the failure is recorded here
    // and an empty rectangle is returned to keep the test from using a null object.
    EXPECT_NE(object, nullptr) << name;
    if (object == nullptr)
        return {};
    // Corners 0 and 2 lie diagonally opposite each other, lower left and upper right, which is
    // enough for an upright rectangle.
    const auto corners = engine::RectTransform::Require(*object).GetWorldCorners();
    return engine::Rect::MinMaxRect(corners[0].x, corners[0].y, corners[2].x, corners[2].y);
}

TEST(BundledLoadingPanelTest, ItsBarFillsAsFarAsTheLoadHasGoneInsideThePanel) {
    brenloch::test::EngineWorld world;
    BrenlochRegisterTypes();
    // No backend to ask for the version, whatever an earlier test set: the panel opens at once.
    engine::Settings::SetCurrent(engine::Settings::Parse("{}", "no settings"));
    // The scene is nested in the bundle under its own path. A missing file or a renamed scene
    // makes parse or at throw, so the test fails here and not at a later check.
    std::ifstream file(brenloch::test::SourceDir() / "content/bundles/loading.bundle.json");
    engine::SceneFileReader::Load(nlohmann::json::parse(file).at("scenes").at("scenes/Loading.scene.json"),
                                  "Loading.scene.json",
                                  {.sceneHandle = engine::World::Current().activeSceneHandle()});
    const auto view = engine::Object::FindObjectOfType<DownloadProgressView>();
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->bar, nullptr);

    view->Show(LoadProgress(LoadPhase::Downloading, 0.4f, 40, 100, std::nullopt));
    const engine::Rect bar = LoadingSceneRect("Loading Bar");
    const engine::Rect fill = LoadingSceneRect("Loading Bar Fill");
    // The fill must start at the bar's left edge, cover 0.4 of its width and keep its full height,
    // each within half a unit.
    EXPECT_NEAR(fill.xMin(), bar.xMin(), 0.5f);
    EXPECT_NEAR(fill.width, bar.width * 0.4f, 0.5f);
    EXPECT_NEAR(fill.height, bar.height, 0.5f);
    EXPECT_FALSE(view->bar->IsInteractable()) << "only the load moves the bar";

    const engine::Rect panel = LoadingSceneRect("Loading Panel Background");
    // Both rectangles are upright, so two opposite corners inside the panel mean that the whole
    // bar is inside.
    EXPECT_TRUE(panel.Contains({bar.xMin(), bar.yMin()}) && panel.Contains({bar.xMax(), bar.yMax()}));
    EXPECT_FALSE(bar.Overlaps(LoadingSceneRect("Loading Size")));
}

}  // namespace
