/*
 * Checks how input actions turn device events into callbacks, phases and values. A test builds an
 * action from parsed control paths, usually attaches a callback log, enables the action, then
 * feeds events through Frame and compares what the action reports. The later tests cover disabling
 * an action, removing its device, and changing actions, handlers or the event queue from inside a
 * callback. Taking the log also empties it, so a check sees just the callbacks raised since the
 * one before.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/core/app/Debug.h"
#include "platform/input/devices/Keyboard.h"
#include "platform/input/devices/Mouse.h"
#include "tests/platform/input/InputTestFixture.h"
#include "tests/support/CallbackOwner.h"

using namespace engine;

namespace {

// The parse result is dereferenced unchecked, so a path must be one that ControlPath::Parse
// accepts.
InputBinding Bind(const char* path) {
    return InputBinding::Control(*ControlPath::Parse(path));
}

InputBinding Wasd(Vector2CompositeMode mode = Vector2CompositeMode::DigitalNormalized) {
    auto part = [](const char* name, const char* path) {
        return InputBinding::Part{name, *ControlPath::Parse(path)};
    };
    // The part "up" is listed twice, for W and the up arrow, so that a test can hold two keys of
    // one direction.
    auto binding = InputBinding::Composite(
        CompositeType::Vector2D,
        {part("up", "<Keyboard>/w"), part("down", "<Keyboard>/s"), part("left", "<Keyboard>/a"),
         part("right", "<Keyboard>/d"), part("up", "<Keyboard>/upArrow")});
    binding.mode = mode;
    return binding;
}

using Log = std::vector<std::string>;

}  // namespace

using InputActionTest = InputTest;

TEST_F(InputActionTest, ButtonStartsAndPerformsOnPressAndCancelsOnRelease) {
    InputAction jump("Jump", InputActionType::Button, {Bind("<Keyboard>/space"), Bind("<Mouse>/leftButton")});
    CallbackLog log(jump);
    jump.Enable();
    EXPECT_EQ(jump.phase(), InputActionPhase::Waiting);

    Frame({InputEvent::KeyDown(Key::Space)});
    EXPECT_EQ(log.Take(), (Log{"started", "performed"}));
    EXPECT_EQ(jump.phase(), InputActionPhase::Performed);
    EXPECT_TRUE(jump.IsPressed());
    EXPECT_TRUE(jump.WasPressedThisFrame());
    EXPECT_TRUE(jump.triggered());
    EXPECT_FLOAT_EQ(jump.ReadValue<float>(), 1.0f);

    // With no new event the action stays pressed, but WasPressedThisFrame and triggered fall back
    // to false, since they report the edge.
    Frame();
    EXPECT_TRUE(log.Take().empty());
    EXPECT_TRUE(jump.IsPressed());
    EXPECT_FALSE(jump.WasPressedThisFrame());
    EXPECT_FALSE(jump.triggered());

    // A second control of the same action held meanwhile keeps it pressed.
    Frame({InputEvent::MouseButtonDown(MouseButton::Left), InputEvent::KeyUp(Key::Space)});
    // The mouse button goes down before the key comes up, so one control is held at each step.
    // Swapped, the events would leave a moment with neither held.
    EXPECT_TRUE(log.Take().empty());
    Frame({InputEvent::MouseButtonUp(MouseButton::Left)});
    EXPECT_EQ(log.Take(), (Log{"canceled"}));
    EXPECT_EQ(jump.phase(), InputActionPhase::Waiting);
    EXPECT_TRUE(jump.WasReleasedThisFrame());
    EXPECT_FALSE(jump.IsPressed());

    Frame();
    EXPECT_FALSE(jump.WasReleasedThisFrame());
}

// A tap shorter than a frame must not get lost. Events are handled one by one, so all three
// callbacks run in order, both edge queries are true after the update, and IsPressed is already
// false.
TEST_F(InputActionTest, PressAndReleaseWithinOneUpdate) {
    InputAction swing("Swing", InputActionType::Button, {Bind("<Keyboard>/e")});
    CallbackLog log(swing);
    bool held = false;
    const auto subscription = swing.started().Subscribe([&](const auto&) { held = true; });
    const auto subscription2 = swing.canceled().Subscribe([&](const auto&) { held = false; });
    swing.Enable();

    Frame({InputEvent::KeyDown(Key::E), InputEvent::KeyUp(Key::E)});
    EXPECT_EQ(log.Take(), (Log{"started", "performed", "canceled"}));
    EXPECT_FALSE(held);
    EXPECT_FALSE(swing.IsPressed());
    EXPECT_TRUE(swing.WasPressedThisFrame());
    EXPECT_TRUE(swing.WasReleasedThisFrame());

    Frame();
    EXPECT_FALSE(swing.WasPressedThisFrame());
    EXPECT_FALSE(swing.WasReleasedThisFrame());
}

// A Value action goes back to Started after performing, so its phase isn't Performed while the
// control is away from zero. The return to zero raises canceled without a further performed.
TEST_F(InputActionTest, ValueActionPerformsOnEveryChangeAndCancelsAtZero) {
    InputAction look("Look", InputActionType::Value, {Bind("<Mouse>/delta")});
    std::vector<Vector2> performedValues;
    CallbackLog log(look);
    const auto subscription = look.performed().Subscribe(
        [&](const auto& context) { performedValues.push_back(context.template ReadValue<Vector2>()); });
    PlacePointerAtOrigin();
    look.Enable();

    // MouseMove carries positions, and the delta adds up within a frame: (0, 0) to (3, 4) gives
    // (3, 4), and the further (0, 2) makes it (3, 6), which is what the second performed callback
    // reads.
    Frame({InputEvent::MouseMove({3, 4}), InputEvent::MouseMove({3, 6})});
    EXPECT_EQ(log.Take(), (Log{"started", "performed", "performed"}));
    EXPECT_EQ(performedValues, (std::vector<Vector2>{{3, 4}, {3, 6}}));
    EXPECT_EQ(look.phase(), InputActionPhase::Started);

    Frame();  // the delta falls back to zero
    EXPECT_EQ(log.Take(), (Log{"canceled"}));
    EXPECT_EQ(look.ReadValue<Vector2>(), Vector2::zero());
    EXPECT_EQ(look.phase(), InputActionPhase::Waiting);
}

// The key goes down before either action exists, so neither sees its event. On the first update
// after Enable the Value action picks up the held key and starts, while the Button action stays
// silent because it needs a press that happens while it is enabled.
TEST_F(InputActionTest, ValueActionReportsAControlAlreadyActuatedWhenEnabled) {
    Frame({InputEvent::KeyDown(Key::W)});
    InputAction move("Move", InputActionType::Value, {Wasd()});
    InputAction jump("Jump", InputActionType::Button, {Bind("<Keyboard>/w")});
    CallbackLog moveLog(move);
    CallbackLog jumpLog(jump);
    move.Enable();
    jump.Enable();

    Frame();
    EXPECT_EQ(moveLog.Take(), (Log{"started", "performed"}));
    EXPECT_EQ(move.ReadValue<Vector2>(), Vector2(0, 1));
    EXPECT_TRUE(jumpLog.Take().empty());
}

// A PassThrough action reports whichever control changed last and doesn't weigh the controls
// against each other. After Q down, R down and Q up the value is 0, Q's, although R is still held.
// Disabling it raises canceled even though the value read just before was 0.
TEST_F(InputActionTest, PassThroughPerformsOnEveryChangeAndNeverStarts) {
    InputAction any("Any", InputActionType::PassThrough, {Bind("<Keyboard>/q"), Bind("<Keyboard>/r")});
    CallbackLog log(any);
    any.Enable();

    Frame({InputEvent::KeyDown(Key::Q), InputEvent::KeyDown(Key::R), InputEvent::KeyUp(Key::Q)});
    EXPECT_EQ(log.Take(), (Log{"performed", "performed", "performed"}));
    EXPECT_FLOAT_EQ(any.ReadValue<float>(), 0.0f);

    any.Disable();
    EXPECT_EQ(log.Take(), (Log{"canceled"}));
}

// One row of the composite table. The name becomes part of the generated test name, so it has to
// be unique and made of letters, digits and underscores.
struct CompositeCase {
    const char* name;
    std::vector<Key> held;
    Vector2CompositeMode mode;
    Vector2 expected;
};

class CompositeTest : public InputTest, public ::testing::WithParamInterface<CompositeCase> {};

TEST_P(CompositeTest, BuildsTheVectorFromItsParts) {
    const auto& param = GetParam();
    InputAction move("Move", InputActionType::Value, {Wasd(param.mode)});
    move.Enable();
    for (const Key key : param.held) {
        InputSystem::QueueEvent(InputEvent::KeyDown(key));
    }
    Frame();
    const Vector2 value = move.ReadValue<Vector2>();
    EXPECT_NEAR(value.x, param.expected.x, 1e-5f);
    EXPECT_NEAR(value.y, param.expected.y, 1e-5f);
}

// 1 / sqrt(2), the size of each component once (1, 1) is scaled to unit length.
constexpr float diagonal = 0.70710678f;

// Opposite parts cancel on their own axis, so W, S and D leave (1, 0). The case with two keys for
// up needs Digital mode: a doubled (0, 2) would show there, while normalizing would shrink it to
// (0, 1) and hide the mistake.
INSTANTIATE_TEST_SUITE_P(
    Wasd, CompositeTest,
    ::testing::Values(
        CompositeCase{"Nothing", {}, Vector2CompositeMode::DigitalNormalized, {0, 0}},
        CompositeCase{"Up", {Key::W}, Vector2CompositeMode::DigitalNormalized, {0, 1}},
        CompositeCase{"Left", {Key::A}, Vector2CompositeMode::DigitalNormalized, {-1, 0}},
        CompositeCase{"UpRightNormalized",
                      {Key::W, Key::D},
                      Vector2CompositeMode::DigitalNormalized,
                      {diagonal, diagonal}},
        CompositeCase{"DownLeftNormalized",
                      {Key::S, Key::A},
                      Vector2CompositeMode::DigitalNormalized,
                      {-diagonal, -diagonal}},
        CompositeCase{"UpRightDigital", {Key::W, Key::D}, Vector2CompositeMode::Digital, {1, 1}},
        CompositeCase{"OpposingCancel", {Key::A, Key::D}, Vector2CompositeMode::DigitalNormalized, {0, 0}},
        CompositeCase{"OpposingCancelKeepsTheOtherAxis",
                      {Key::W, Key::S, Key::D},
                      Vector2CompositeMode::DigitalNormalized,
                      {1, 0}},
        CompositeCase{
            "TwoKeysOfOnePartCountOnce", {Key::W, Key::UpArrow}, Vector2CompositeMode::Digital, {0, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(InputActionTest, OneDimensionalAxisAndScaledBindingsGiveFloats) {
    auto axisPart = [](const char* name, const char* path) {
        return InputBinding::Part{name, *ControlPath::Parse(path)};
    };
    InputAction axis(
        "MoveX", InputActionType::Value,
        {InputBinding::Composite(CompositeType::Axis1D, {axisPart("negative", "<Keyboard>/leftArrow"),
                                                         axisPart("positive", "<Keyboard>/rightArrow")})});
    auto scaled = Bind("<Mouse>/delta/x");
    scaled.scale = 0.5f;
    InputAction deltaX("DeltaX", InputActionType::Value, {scaled});
    PlacePointerAtOrigin();
    axis.Enable();
    deltaX.Enable();

    Frame({InputEvent::KeyDown(Key::LeftArrow), InputEvent::MouseMove({3.4f, 0})});
    EXPECT_FLOAT_EQ(axis.ReadValue<float>(), -1.0f);
    EXPECT_FLOAT_EQ(deltaX.ReadValue<float>(), 1.7f);
    // The left arrow is still held from the frame before, so the two parts cancel: -1 + 1 = 0.
    Frame({InputEvent::KeyDown(Key::RightArrow)});
    EXPECT_FLOAT_EQ(axis.ReadValue<float>(), 0.0f);
}

// Asking a two-dimensional action for a float gives 0 and logs an error with the action's name. D
// is held so that the action has the value (1, 0); the 0 therefore comes from the type mismatch
// and not from an idle action.
TEST_F(InputActionTest, ReadingTheWrongValueTypeIsAnError) {
    InputAction move("Move", InputActionType::Value, {Wasd()});
    move.Enable();
    Frame({InputEvent::KeyDown(Key::D)});
    LogCapture capture;
    EXPECT_FLOAT_EQ(move.ReadValue<float>(), 0.0f);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "'Move'"));
}

// Disable inside the started handler takes effect at once: canceled is raised in place of
// performed, and the press that is being handled goes no further.
TEST_F(InputActionTest, DisablingFromInsideACallbackCancelsAndStopsFurtherCallbacks) {
    InputAction jump("Jump", InputActionType::Button, {Bind("<Keyboard>/space")});
    CallbackLog log(jump);
    const auto subscription = jump.started().Subscribe([&](const auto&) { jump.Disable(); });
    jump.Enable();

    Frame({InputEvent::KeyDown(Key::Space)});
    EXPECT_EQ(log.Take(), (Log{"started", "canceled"}));
    EXPECT_FALSE(jump.enabled());
    EXPECT_EQ(jump.phase(), InputActionPhase::Disabled);
    EXPECT_FALSE(jump.IsPressed());

    // Enabled again while the key is held, the action waits for the next press.
    jump.Enable();
    Frame({InputEvent::KeyUp(Key::Space)});
    EXPECT_TRUE(log.Take().empty());
}

TEST_F(InputActionTest, DisablingAHeldActionCancelsIt) {
    InputAction skip("Skip", InputActionType::Button, {Bind("<Keyboard>/space")});
    CallbackLog log(skip);
    skip.Enable();
    Frame({InputEvent::KeyDown(Key::Space)});
    EXPECT_EQ(log.Take(), (Log{"started", "performed"}));

    skip.Disable();
    EXPECT_EQ(log.Take(), (Log{"canceled"}));
    EXPECT_EQ(skip.phase(), InputActionPhase::Disabled);
    // A waiting action has nothing to cancel.
    skip.Enable();
    skip.Disable();
    EXPECT_TRUE(log.Take().empty());
}

// Both actions listen to the same key, and First is handled before Second. Whether an action is
// enabled has to be judged when its turn comes, not when handling of the event begins.
TEST_F(InputActionTest, DisablingAnotherActionFromACallbackKeepsItFromSeeingTheEvent) {
    InputAction first("First", InputActionType::Button, {Bind("<Keyboard>/space")});
    InputAction second("Second", InputActionType::Button, {Bind("<Keyboard>/space")});
    CallbackLog secondLog(second);
    const auto subscription = first.performed().Subscribe([&](const auto&) { second.Disable(); });
    first.Enable();
    second.Enable();

    Frame({InputEvent::KeyDown(Key::Space)});
    EXPECT_TRUE(secondLog.Take().empty());
}

// Enabling again within the same press doesn't raise started a second time, because a Button waits
// for a new press. Otherwise the handler could set itself off without end.
TEST_F(InputActionTest, DisableAndEnableInsideOneCallbackRestartsFromTheCurrentState) {
    InputAction jump("Jump", InputActionType::Button, {Bind("<Keyboard>/space")});
    CallbackLog log(jump);
    const auto subscription = jump.started().Subscribe([&](const auto&) {
        jump.Disable();
        jump.Enable();
    });
    jump.Enable();

    Frame({InputEvent::KeyDown(Key::Space)});
    EXPECT_EQ(log.Take(), (Log{"started", "canceled"}));
    EXPECT_TRUE(jump.enabled());
    EXPECT_EQ(jump.phase(), InputActionPhase::Waiting);
}

TEST_F(InputActionTest, HandlersRemovingThemselvesOrOthersWhileRaised) {
    InputAction jump("Jump", InputActionType::Button, {Bind("<Keyboard>/space")});
    int selfRemoving = 0;
    int removedByOther = 0;
    // Both handles are declared ahead of the handlers, because the first lambda captures them by
    // reference and reads them when raised; `other` gets its value only after that lambda has been
    // attached.
    InputActionEvent::Handle self = 0;
    InputActionEvent::Handle other = 0;
    self = jump.started() += {brenloch::test::CallbackOwner(), [&](const auto&) {
                                  ++selfRemoving;
                                  jump.started() -= self;
                                  jump.started() -= other;
                              }};
    other = jump.started() += {brenloch::test::CallbackOwner(), [&](const auto&) { ++removedByOther; }};
    jump.Enable();

    // The second handler is still attached when started is raised, yet never runs, because the
    // first removes it before its turn. The second press shows that the removals last.
    Frame({InputEvent::KeyDown(Key::Space)});
    Frame({InputEvent::KeyUp(Key::Space)});
    Frame({InputEvent::KeyDown(Key::Space)});
    EXPECT_EQ(selfRemoving, 1);
    EXPECT_EQ(removedByOther, 0);
    EXPECT_EQ(jump.started().count(), 0u);
}

TEST_F(InputActionTest, DisabledActionsIgnoreInput) {
    InputAction jump("Jump", InputActionType::Button, {Bind("<Keyboard>/space")});
    CallbackLog log(jump);
    Frame({InputEvent::KeyDown(Key::Space)});
    EXPECT_TRUE(log.Take().empty());
    EXPECT_FALSE(jump.IsPressed());
    EXPECT_FALSE(jump.WasPressedThisFrame());
}

TEST_F(InputActionTest, RemovingTheDeviceCancelsAnActionInProgress) {
    InputAction jump("Jump", InputActionType::Button, {Bind("<Keyboard>/space")});
    CallbackLog log(jump);
    jump.Enable();
    Frame({InputEvent::KeyDown(Key::Space)});
    log.Take();

    // canceled is raised inside RemoveDevice itself, with no Frame needed, so a held action
    // doesn't stay pressed after its device is gone.
    InputSystem::RemoveDevice(*Keyboard::current());
    EXPECT_EQ(log.Take(), (Log{"canceled"}));
    Frame({InputEvent::KeyDown(Key::Space)});
    EXPECT_TRUE(log.Take().empty());
    EXPECT_FALSE(jump.IsPressed());
}

TEST_F(InputActionTest, EventsQueuedFromACallbackWaitForTheNextUpdate) {
    InputAction jump("Jump", InputActionType::Button, {Bind("<Keyboard>/space")});
    CallbackLog log(jump);
    // The queued key release is left for the following Frame, so a handler that queues events
    // can't keep one update running for ever.
    jump.performed().Add([](const auto&) { InputSystem::QueueEvent(InputEvent::KeyUp(Key::Space)); });
    jump.Enable();

    Frame({InputEvent::KeyDown(Key::Space)});
    EXPECT_EQ(log.Take(), (Log{"started", "performed"}));
    Frame();
    EXPECT_EQ(log.Take(), (Log{"canceled"}));
}
