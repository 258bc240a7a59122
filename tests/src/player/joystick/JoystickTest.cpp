/*
 * Checks how the four joystick variants turn pointer positions into a direction, a handle position
 * and a background position. Most tests call the pointer handlers directly with positions measured
 * in background radii from the area's centre, and one goes through the event system with a
 * simulated mouse. In each, a frame runs after the stick is built and configured, so it has
 * started before the first pointer event. The direction table uses the fixed variant; later tests
 * cover where the others place, move, show and hide the background.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "platform/core/object/NullReferenceError.h"
#include "src/player/joystick/DynamicJoystick.h"
#include "src/player/joystick/FixedJoystick.h"
#include "src/player/joystick/FloatingJoystick.h"
#include "src/player/joystick/SwitchableJoystick.h"
#include "tests/src/player/joystick/JoystickScene.h"

namespace brenloch {
namespace {

using engine::Vector2;

// Converts degrees to the radians that std::sin and std::cos take.
constexpr float kDegrees = 3.14159265f / 180.0f;

// A pointer `length` radii from the centre, `degrees` clockwise from straight up.
Vector2 FromUp(float degrees, float length) {
    // Sine gives x and cosine gives y because the angle starts at straight up: 30 degrees at
    // length 0.8 is about (0.4, 0.69), and negative angles lie to the left.
    return {length * std::sin(degrees * kDegrees), length * std::cos(degrees * kDegrees)};
}

// The pointer is where the press lands, in radii from the centre, and direction is the result
// expected from it.
struct JoystickInputCase {
    std::string name;
    float deadZone;
    AxisOptions axes;
    bool snap;
    Vector2 pointer;
    Vector2 direction;
};

class JoystickDirectionTest : public test::JoystickScene,
                              public ::testing::WithParamInterface<JoystickInputCase> {};

TEST_P(JoystickDirectionTest, ThePressGivesTheDirection) {
    const JoystickInputCase& c = GetParam();
    auto stick = MakeStick<FixedJoystick>();
    stick->SetDeadZone(c.deadZone);
    stick->axisOptions = c.axes;
    // One flag drives both axes, so the table has no case that snaps a single axis.
    stick->snapX = stick->snapY = c.snap;
    world.Step();

    auto press = PointerAt(c.pointer);
    stick->OnPointerDown(press);
    EXPECT_NEAR(stick->direction().x, c.direction.x, 1e-4f);
    EXPECT_NEAR(stick->direction().y, c.direction.y, 1e-4f);
}

// Unsnapped input inside the radius passes unchanged and longer input is scaled to length 1: (0.9,
// 1.2) has length 1.5 and becomes (0.6, 0.8). With both axes snapped, the angle decides: 30
// degrees from up gives a diagonal, while 10 and 80 degrees give a single axis. With one axis
// enabled, the sign alone decides, so even -0.05 becomes -1.
INSTANTIATE_TEST_SUITE_P(
    Cases, JoystickDirectionTest,
    ::testing::Values(
        JoystickInputCase{
            "InsideTheDeadZoneIsNone", 0.2f, AxisOptions::Both, false, {0.1f, 0.0f}, {0.0f, 0.0f}},
        JoystickInputCase{
            "BeyondTheDeadZoneIsTheRawInput", 0.2f, AxisOptions::Both, false, {0.3f, 0.4f}, {0.3f, 0.4f}},
        JoystickInputCase{
            "BeyondTheRadiusIsNormalised", 0.2f, AxisOptions::Both, false, {0.9f, 1.2f}, {0.6f, 0.8f}},
        JoystickInputCase{
            "ANegativeDeadZoneCountsAsPositive", -0.2f, AxisOptions::Both, false, {0.1f, 0.0f}, {0.0f, 0.0f}},
        JoystickInputCase{"HorizontalOnlyDraggedUpIsNone",
                          0.0f,
                          AxisOptions::Horizontal,
                          false,
                          {0.0f, 0.5f},
                          {0.0f, 0.0f}},
        JoystickInputCase{
            "VerticalOnlyKeepsOnlyY", 0.0f, AxisOptions::Vertical, false, {0.3f, -0.4f}, {0.0f, -0.4f}},
        JoystickInputCase{"SnappedAt30DegreesIsADiagonal",
                          0.0f,
                          AxisOptions::Both,
                          true,
                          FromUp(30.0f, 0.8f),
                          {1.0f, 1.0f}},
        JoystickInputCase{"SnappedAt10DegreesIsStraightUp",
                          0.0f,
                          AxisOptions::Both,
                          true,
                          FromUp(10.0f, 0.8f),
                          {0.0f, 1.0f}},
        JoystickInputCase{"SnappedAt80DegreesIsStraightRight",
                          0.0f,
                          AxisOptions::Both,
                          true,
                          FromUp(80.0f, 0.8f),
                          {1.0f, 0.0f}},
        JoystickInputCase{
            "SnappedDownLeft", 0.0f, AxisOptions::Both, true, FromUp(-135.0f, 0.5f), {-1.0f, -1.0f}},
        JoystickInputCase{"HorizontalOnlySnapsToTheSign",
                          0.0f,
                          AxisOptions::Horizontal,
                          true,
                          {-0.05f, 0.9f},
                          {-1.0f, 0.0f}},
        JoystickInputCase{
            "VerticalOnlySnapsToTheSign", 0.0f, AxisOptions::Vertical, true, {0.9f, 0.02f}, {0.0f, 1.0f}}),
    [](const auto& info) { return info.param.name; });

class JoystickTest : public test::JoystickScene {};

TEST_F(JoystickTest, TheHandleFollowsTheInputWithinItsRangeAndTheReleaseCentresIt) {
    auto stick = MakeStick<FixedJoystick>();
    // A negative range is stored as its absolute value, as the check after the frame shows.
    stick->SetHandleRange(-0.5f);
    world.Step();
    EXPECT_FLOAT_EQ(stick->handleRange(), 0.5f);

    auto press = PointerAt({0.0f, 0.5f});
    stick->OnPointerDown(press);
    auto drag = PointerAt({2.0f, 0.0f});
    stick->OnDrag(drag);
    EXPECT_EQ(stick->direction(), Vector2(1.0f, 0.0f));
    // The drag at two radii is cut to direction (1, 0), and the handle moves by direction times
    // radius times range: 1 × 100 × 0.5 = 50 pixels.
    EXPECT_EQ(stick->handle->anchoredPosition(), Vector2(50.0f, 0.0f));

    stick->OnPointerUp(drag);
    EXPECT_EQ(stick->direction(), Vector2::zero());
    EXPECT_EQ(stick->handle->anchoredPosition(), Vector2::zero());
}

TEST_F(JoystickTest, TheEventSystemDrivesItThroughPressDragAndRelease) {
    MakeEventSystem();
    auto stick = MakeStick<FixedJoystick>();
    world.Step();

    // 50 pixels of a 100 pixel radius give 0.5, and the 80 pixels downward below give -0.8.
    MoveMouse(kCentre + Vector2(50.0f, 0.0f));
    PressMouse();
    EXPECT_NEAR(stick->horizontal(), 0.5f, 1e-4f);
    // The button is still down, so this movement arrives as a drag.
    MoveMouse(kCentre + Vector2(0.0f, -80.0f));
    EXPECT_NEAR(stick->vertical(), -0.8f, 1e-4f);
    ReleaseMouse();
    EXPECT_EQ(stick->direction(), Vector2::zero());
}

TEST_F(JoystickTest, DynamicBackgroundDraggedToOneAndAHalfRadiiMovesHalfARadiusTowardTheFinger) {
    auto stick = MakeStick<DynamicJoystick>();
    world.Step();
    EXPECT_FALSE(stick->background->gameObject().activeSelf());

    auto press = PointerAt({0.0f, 0.0f});
    stick->OnPointerDown(press);
    // Taken after the press, because the press itself may place the background; the drag is
    // measured from here.
    const Vector2 placed = stick->background->anchoredPosition();
    auto drag = PointerAt({1.5f, 0.0f});
    stick->OnDrag(drag);
    EXPECT_TRUE(stick->background->gameObject().activeSelf());
    // The finger is 1.5 radii away and the stick reaches 1, so the background follows by the
    // remaining 0.5 radius, 50 pixels, which leaves the finger on its edge.
    EXPECT_NEAR(stick->background->anchoredPosition().x - placed.x, 0.5f * kRadius, 1e-3f);
    EXPECT_NEAR(stick->background->anchoredPosition().y, placed.y, 1e-3f);
    EXPECT_EQ(stick->direction(), Vector2(1.0f, 0.0f));
}

TEST_F(JoystickTest, AFloatingBackgroundAppearsUnderThePressAndHidesAtTheRelease) {
    auto floating = MakeStick<FloatingJoystick>();
    world.Step();
    auto& background = floating->background;
    EXPECT_FALSE(background->gameObject().activeSelf());

    auto press = PointerAt({-1.0f, 0.5f});
    floating->OnPointerDown(press);
    EXPECT_TRUE(background->gameObject().activeSelf());
    EXPECT_NEAR(background->position().x, press.position.x, 1e-3f);
    EXPECT_NEAR(background->position().y, press.position.y, 1e-3f);
    // The background is now centred on the press, so the finger has no offset from it yet.
    EXPECT_EQ(floating->direction(), Vector2::zero());
    floating->OnPointerUp(press);
    EXPECT_FALSE(background->gameObject().activeSelf());
}

TEST_F(JoystickTest, AFloatingBackgroundThatDoesNotHideStaysShown) {
    auto floating = MakeStick<FloatingJoystick>();
    // Set before the first frame, so the stick starts with it.
    floating->hideWhileIdle = false;
    world.Step();
    auto press = PointerAt({1.0f, 0.0f});
    floating->OnPointerDown(press);
    floating->OnPointerUp(press);
    EXPECT_TRUE(floating->background->gameObject().activeSelf());
}

TEST_F(JoystickTest, SwitchableModesPlaceTheBackgroundAsTheirVariants) {
    auto stick = MakeStick<SwitchableJoystick>();
    stick->mode = JoystickMode::Dynamic;
    world.Step();
    // The background's place before a press, which fixed mode has to bring back later.
    const Vector2 start = stick->background->anchoredPosition();
    EXPECT_FALSE(stick->background->gameObject().activeSelf());

    auto press = PointerAt({1.0f, 1.0f});
    stick->OnPointerDown(press);
    const Vector2 placed = stick->background->anchoredPosition();
    // The press is one radius right and one up from the centre, so the background shifts by 100
    // pixels on both axes.
    EXPECT_EQ(placed, start + Vector2(kRadius, kRadius));
    auto drag = PointerAt({3.0f, 1.0f});
    stick->OnDrag(drag);
    // The drag lies two radii to the right of the placed background, one more than the stick
    // reaches, so the background moves on by one radius.
    EXPECT_NEAR(stick->background->anchoredPosition().x, placed.x + kRadius, 1e-3f);
    stick->OnPointerUp(drag);
    EXPECT_FALSE(stick->background->gameObject().activeSelf());

    // Switching to fixed while idle must undo both effects of dynamic mode, the hidden background
    // and the changed position.
    stick->SetMode(JoystickMode::Fixed);
    EXPECT_TRUE(stick->background->gameObject().activeSelf());
    EXPECT_EQ(stick->background->anchoredPosition(), start);
    // The same press and drag that moved the background before must now leave it alone.
    stick->OnPointerDown(press);
    stick->OnDrag(drag);
    EXPECT_EQ(stick->background->anchoredPosition(), start);
    EXPECT_TRUE(stick->background->gameObject().activeSelf());
}

TEST_F(JoystickTest, WithoutACanvasStartLogsAnErrorAndADragRaisesTheNullReferenceError) {
    // False puts the stick under a plain rect transform with no canvas above it. Start only logs
    // this, and the error is raised once a drag needs the canvas.
    auto stick = MakeStick<FixedJoystick>(false);
    world.Step();
    EXPECT_TRUE(world.log().Contains(engine::LogLevel::Error, "canvas"));

    auto press = PointerAt({0.5f, 0.0f});
    EXPECT_THROW(stick->OnDrag(press), engine::NullReferenceError);
}

}  // namespace
}  // namespace brenloch
