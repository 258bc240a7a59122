/*
 * Draws the first level at several window shapes and checks that the HUD, the level menu and the
 * code editor fit on the screen. Two kinds of check are used: the corners of the UI rectangles are
 * projected to screen points and compared with the screen size, and for the HUD icons the drawn
 * pixel at the centre is compared with the expected colour. The fixture sets the screen size and
 * creates the renderer before it loads the level, then lets the level settle before a test looks
 * at it.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>

#include "platform/content/Addressables.h"
#include "platform/content/AsyncOperationStatus.h"
#include "platform/core/app/Screen.h"
#include "platform/core/math/Vector2.h"
#include "platform/core/object/GameObject.h"
#include "platform/fsm/FsmComponent.h"
#include "platform/input/events/InputEvent.h"
#include "platform/ui/canvas/Graphic.h"
#include "platform/ui/canvas/RectTransform.h"
#include "platform/ui/canvas/RectTransformUtility.h"
#include "tests/support/BundledContent.h"
#include "tests/support/EngineWorld.h"
#include "tests/support/FreshInput.h"
#include "tests/support/KeyboardTyping.h"
#include "tests/support/OffscreenRenderer.h"
#include "tests/support/ReferencePicture.h"
#include "tests/support/foundation/SaveStoreSandbox.h"

namespace brenloch {
namespace {

// Long enough for the level to come up and for the level menu's fade to end.
constexpr double kSettleSeconds = 1.0;
// The colours the HUD draws its hearts and its coin icon in.
constexpr test::Pixel kHeartRed{230, 38, 51};
constexpr test::Pixel kCoinGold{255, 204, 26};

struct ScreenShape {
    const char* name;
    int width;
    int height;
};

// gtest prints a parameter through this operator when a test fails. It stands in the same
// namespace as ScreenShape so that argument-dependent lookup finds it.
std::ostream& operator<<(std::ostream& out, const ScreenShape& shape) {
    return out << shape.name;
}

// The ratios run from 1.25 (1280 x 1024) to 3.2 (1600 x 500), so layouts are tried both close to
// square and very wide.
const ScreenShape kShapes[] = {
    {"FourByThree", 1024, 768},   {"FiveByFour", 1280, 1024},      {"SixteenByTen", 1280, 800},
    {"SixteenByNine", 1280, 720}, {"TwentyOneByNine", 2520, 1080}, {"Letterbox", 1600, 500},
};

// The tolerance includes its ends: for an expected 38, a value of 78 passes and 79 does not.
bool NearColour(int value, int expected) {
    return std::abs(value - expected) <= 40;
}

// All three channels must match. The heart red and the coin gold differ by 166 in green, far more
// than the tolerance, so one icon cannot pass for the other.
bool NearColour(const test::Pixel& seen, const test::Pixel& expected) {
    return NearColour(seen.r, expected.r) && NearColour(seen.g, expected.g) && NearColour(seen.b, expected.b);
}

engine::RectTransform& AreaOf(const char* name) {
    const engine::Ref<engine::GameObject> object = engine::GameObject::Find(name);
    EXPECT_NE(object, nullptr) << name;
    // A cast to a reference throws std::bad_cast when the object has a plain transform, so what is
    // returned is a real UI rectangle.
    return dynamic_cast<engine::RectTransform&>(object->transform());
}

// Averages the four projected corners: with x at 100, 100, 140 and 140 the sum is 480, and a
// quarter of it gives 120.
engine::Vector2 DrawnCentre(const char* name) {
    engine::Vector2 sum;
    for (const engine::Vector3& corner : AreaOf(name).GetWorldCorners())
        sum += engine::RectTransformUtility::WorldToScreenPoint(corner);
    return sum * 0.25f;
}

// Every graphic drawn under the named object lies wholly on the screen.
void ExpectAllOnTheScreen(const char* root) {
    const float width = static_cast<float>(engine::Screen::width());
    const float height = static_cast<float>(engine::Screen::height());
    int seen = 0;
    for (const engine::Ref<engine::Graphic>& graphic :
         engine::GameObject::Find(root)->GetComponentsInChildren<engine::Graphic>()) {
        // A graphic without a UI rectangle has no corners to test, so it is passed over and not
        // counted.
        const auto* area = dynamic_cast<const engine::RectTransform*>(&graphic->transform());
        if (area == nullptr)
            continue;
        ++seen;
        for (const engine::Vector3& corner : area->GetWorldCorners()) {
            const engine::Vector2 point = engine::RectTransformUtility::WorldToScreenPoint(corner);
            // Half a pixel of slack absorbs rounding for elements flush with an edge: at a width
            // of 1024, x may run from -0.5 to 1024.5.
            EXPECT_TRUE(point.x >= -0.5f && point.y >= -0.5f && point.x <= width + 0.5f &&
                        point.y <= height + 0.5f)
                << "'" << graphic->gameObject().name() << "' has a corner at (" << point.x << ", " << point.y
                << "), off the screen of " << width << " x " << height;
        }
    }
    // Without this the check would pass when the loop had found no rectangle to test, such as
    // under a root with no graphics.
    EXPECT_GT(seen, 0) << "nothing is drawn under " << root;
}

// Level 1 drawn in a window of each shape through SDL's off-screen driver (EGL on llvmpipe, no display);
// the pictures are written to pictures/ in the working directory to be looked at.
class LevelOneScreenShapesPictureTest : public testing::TestWithParam<ScreenShape> {
protected:
    void SetUp() override {
        const ScreenShape& shape = GetParam();
        // Size and renderer come before the load, so the level already comes up in the shape under
        // test.
        engine::Screen::SetResolution(shape.width, shape.height, false);
        drawing_ = std::make_unique<test::OffscreenRenderer>(shape.width, shape.height);
        auto handle = engine::Addressables::LoadSceneAsync("Scenes/Level1");
        ASSERT_TRUE(world.StepUntil([&] { return handle.isDone(); }));
        ASSERT_EQ(handle.Status(), engine::AsyncOperationStatus::Succeeded);
        world.StepSeconds(kSettleSeconds);
    }
    void TearDown() override {
        // The renderer is released by hand because members are destroyed only after TearDown,
        // which would be later than the reset of the screen state.
        drawing_.reset();
        engine::Screen::ResetState();
    }

    engine::Bitmap DrawAndKeep(const std::string& what) {
        engine::Bitmap picture = drawing_->Draw();
        // This does not fail when the directory is already there, so each test can call it.
        std::filesystem::create_directories("pictures");
        // Picture and shape both go into the name, as in level1-hud-FourByThree.png, so the tests
        // do not overwrite one another's files.
        picture.WritePng(std::filesystem::path("pictures") /
                         ("level1-" + what + "-" + GetParam().name + ".png"));
        return picture;
    }

    test::FreshInput input;
    test::EngineWorld world;
    test::SaveStoreSandbox sandbox;
    test::BundledContent content;
    // Empty until SetUp, because its size comes from the test parameter.
    std::unique_ptr<test::OffscreenRenderer> drawing_;
};

// The corner check only proves where the rectangles lie; the pixel checks add that the icons are
// really drawn there and not covered.
TEST_P(LevelOneScreenShapesPictureTest, TheHudStaysOnTheScreen) {
    const engine::Bitmap picture = DrawAndKeep("hud");
    ExpectAllOnTheScreen("Play HUD");
    ExpectAllOnTheScreen("Objective Window");
    for (const char* heart : {"Heart 1 Icon", "Heart 2 Icon", "Heart 3 Icon"}) {
        const engine::Vector2 centre = DrawnCentre(heart);
        const test::Pixel seen = test::PixelAt(picture, centre.x, centre.y);
        EXPECT_TRUE(NearColour(seen, kHeartRed)) << heart << " is drawn at (" << centre.x << ", " << centre.y
                                                 << ") in " << seen.r << " " << seen.g << " " << seen.b;
    }
    const engine::Vector2 coin = DrawnCentre("Coin Icon");
    const test::Pixel seen = test::PixelAt(picture, coin.x, coin.y);
    EXPECT_TRUE(NearColour(seen, kCoinGold)) << "the coin icon is drawn at (" << coin.x << ", " << coin.y
                                             << ") in " << seen.r << " " << seen.g << " " << seen.b;
}

TEST_P(LevelOneScreenShapesPictureTest, TheLevelMenuStaysOnTheScreen) {
    test::TypeInFrame(world, {engine::InputEvent::KeyDown(engine::Key::M)});
    // The menu needs time to appear before it is drawn and measured.
    world.StepSeconds(kSettleSeconds);
    DrawAndKeep("level-menu");
    ExpectAllOnTheScreen("Level Menu");
}

TEST_P(LevelOneScreenShapesPictureTest, TheDoorTerminalsEditorStaysOnTheScreen) {
    // The event goes straight to the state machine, so the player does not have to be walked to a
    // terminal to open the editor.
    engine::GameObject::Find("Terminals")->GetComponent<engine::FsmComponent>()->SendEvent("door terminal");
    world.StepSeconds(kSettleSeconds);
    DrawAndKeep("code-editor");
    ExpectAllOnTheScreen("Code Editor");
}

// gtest allows only letters, digits and underscores in a parameter's name, so the names in the
// shape table must keep to them and be unique.
std::string ShapeName(const testing::TestParamInfo<ScreenShape>& info) {
    return info.param.name;
}

// Three tests over six shapes make 18 runs, each with a fixture and a level load of its own.
INSTANTIATE_TEST_SUITE_P(Shapes, LevelOneScreenShapesPictureTest, testing::ValuesIn(kShapes), ShapeName);

}  // namespace
}  // namespace brenloch
