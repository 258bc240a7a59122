/*
 * Checks how controller JSON becomes an AnimatorController, from text through Parse and from disk
 * through Load. One well-formed controller exercises the fields and their defaults, while a table
 * of faulty ones pairs an input with a fragment of the expected error and the number of states
 * that should survive. Tests that look at the log start a LogCapture before they parse, since
 * problems are logged and the caller still gets a controller to query.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/core/app/Debug.h"
#include "tests/support/TempFolder.h"

using namespace engine;

namespace {

// The assertions index into this text by position: Walk is state 0, Idle 1 and Jump 2. They also
// rely on what is out of order or left out, such as Walk's events, Jump's length and the duration
// of Idle to Walk.
constexpr const char* kHero = R"({
  "parameters": [
    { "name": "Speed", "type": "Float", "default": 0.5 },
    { "name": "Variant", "type": "Int", "default": 3 },
    { "name": "Grounded", "type": "Bool", "default": true },
    { "name": "Jump", "type": "Trigger" }
  ],
  "layers": [ {
    "name": "Base Layer", "defaultState": "Idle",
    "states": [
      { "name": "Walk", "length": 0.8, "loop": true,
        "events": [ { "time": 0.9, "function": "Step", "argument": 2 },
                    { "time": 0.4, "function": "Step", "argument": 1.5 } ] },
      { "name": "Idle", "length": 2.0, "loop": true, "speed": 0.5 },
      { "name": "Jump", "events": [ { "time": 0.1, "function": "TakeOff" } ] }
    ],
    "transitions": [
      { "from": "Idle", "to": "Walk", "conditions": [ { "parameter": "Speed", "mode": "Greater", "threshold": 0.1 } ] },
      { "anyState": true, "to": "Jump", "conditions": [ { "parameter": "Jump", "mode": "If" } ],
        "duration": 0.5, "fixedDuration": false, "offset": 0.2 },
      { "from": "Jump", "to": "Idle", "exitTime": 0.9 }
    ] } ]
})";

}  // namespace

TEST(AnimatorControllerTest, ReadsParametersStatesEventsAndTransitions) {
    LogCapture capture;
    const auto controller = AnimatorController::Parse(kHero, "content/animators/hero.json");
    EXPECT_EQ(capture.Count(LogLevel::Error), 0u);
    EXPECT_EQ(controller->name(), "hero");

    ASSERT_EQ(controller->parameters().size(), 4u);
    // Lookup goes by the hash of the name. The pointer is asserted before it is read, because a
    // null one would crash the whole test program.
    const auto* speed = controller->FindParameter(Animator::StringToHash("Speed"));
    ASSERT_NE(speed, nullptr);
    EXPECT_EQ(speed->type, AnimatorControllerParameterType::Float);
    EXPECT_FLOAT_EQ(speed->defaultFloat, 0.5f);
    EXPECT_EQ(controller->FindParameter(Animator::StringToHash("Variant"))->defaultInt, 3);
    EXPECT_TRUE(controller->FindParameter(Animator::StringToHash("Grounded"))->defaultBool);
    EXPECT_EQ(controller->FindParameter(Animator::StringToHash("Jump"))->type,
              AnimatorControllerParameterType::Trigger);

    ASSERT_EQ(controller->layers().size(), 1u);
    const AnimatorControllerLayer& layer = controller->layers()[0];
    ASSERT_EQ(layer.states.size(), 3u);
    // The JSON gives the default state by name, but the layer stores its index.
    EXPECT_EQ(layer.defaultState, 1);
    const AnimatorState& walk = layer.states[0];
    EXPECT_FLOAT_EQ(walk.length, 0.8f);
    EXPECT_TRUE(walk.loop);
    EXPECT_EQ(walk.fullPathHash, Animator::StringToHash("Base Layer.Walk"));
    ASSERT_EQ(walk.events.size(), 2u);
    EXPECT_FLOAT_EQ(walk.events[0].normalizedTime, 0.4f) << "events are kept in time order";
    // std::get throws when the variant holds another type, so these lines check the type too: 1.5
    // is kept as a float and 2 as an int.
    EXPECT_EQ(std::get<float>(walk.events[0].argument), 1.5f);
    EXPECT_EQ(std::get<int>(walk.events[1].argument), 2);
    const AnimatorState& jump = layer.states[2];
    // Jump gives neither length nor loop, so these are the defaults. Its event has no argument,
    // which is kept as std::monostate.
    EXPECT_FLOAT_EQ(jump.length, 1.0f);
    EXPECT_FALSE(jump.loop);
    EXPECT_TRUE(std::holds_alternative<std::monostate>(jump.events[0].argument));

    ASSERT_EQ(layer.states[1].transitions.size(), 1u);
    const AnimatorStateTransition& toWalk = layer.states[1].transitions[0];
    EXPECT_EQ(toWalk.destinationState, 0);
    // Leaving out exitTime means no exit time at all, rather than one of 0. The omitted duration
    // becomes 0.25 and counts as fixed.
    EXPECT_FALSE(toWalk.hasExitTime);
    EXPECT_TRUE(toWalk.hasFixedDuration);
    EXPECT_FLOAT_EQ(toWalk.duration, 0.25f);
    EXPECT_EQ(toWalk.conditions[0].mode, AnimatorConditionMode::Greater);
    ASSERT_EQ(layer.anyStateTransitions.size(), 1u);
    EXPECT_FALSE(layer.anyStateTransitions[0].hasFixedDuration);
    EXPECT_FLOAT_EQ(layer.anyStateTransitions[0].offset, 0.2f);
    EXPECT_TRUE(jump.transitions[0].hasExitTime);
    EXPECT_FLOAT_EQ(jump.transitions[0].exitTime, 0.9f);
}

TEST(AnimatorControllerTest, HashesAreTheCrc32OfTheName) {
    EXPECT_EQ(Animator::StringToHash(""), 0);
    // This is the well-known CRC-32 check value for these nine digits. It exceeds the largest
    // 32-bit int, so it is cast to compare with a signed hash.
    EXPECT_EQ(Animator::StringToHash("123456789"), static_cast<int>(0xCBF43926u));
    EXPECT_NE(Animator::StringToHash("Idle"), Animator::StringToHash("idle"));
}

// One faulty input. The reported text must occur in an error message, and statesLeft counts the
// states of the first layer, or is 0 when no layer is left.
struct BadEntryCase {
    const char* name;
    const char* json;
    const char* reported;
    std::size_t statesLeft;
};

class AnimatorControllerBadEntryTest : public testing::TestWithParam<BadEntryCase> {};

TEST_P(AnimatorControllerBadEntryTest, LogsTheFileAndEntryAndLoadsTheRest) {
    LogCapture capture;
    const auto controller = AnimatorController::Parse(GetParam().json, "bad.json");
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "'bad.json'"));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, GetParam().reported));
    // An input that loses its layers would otherwise index an empty list here.
    const std::size_t states = controller->layers().empty() ? 0 : controller->layers()[0].states.size();
    EXPECT_EQ(states, GetParam().statesLeft);
}

// Joins adjacent string literals into a one-layer controller, so both arguments must be literals,
// not variables. A raw string is a single token, which keeps its commas from splitting the macro's
// arguments.
#define LAYER(states, transitions)                                                                                                        \
    R"({"parameters": [{"name": "On", "type": "Bool"}, {"name": "Speed", "type": "Float"}], "layers": [{"name": "L", "states": [)" states \
    "], \"transitions\": [" transitions "]}]}"
#define TWO_STATES R"({"name": "A"}, {"name": "B"})"

// Messages count entries from 1, so the nameless second state is reported as state 2. The cases
// also fix how much is dropped: a bad state goes alone, a bad event or transition leaves the
// states in place, and an unknown default state leaves none. The names become test name suffixes,
// so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Entries, AnimatorControllerBadEntryTest,
    testing::Values(
        BadEntryCase{"NotJson", "{ nope", "not valid JSON", 0},
        BadEntryCase{"NoLayers", R"({"parameters": []})", "\"layers\" is missing", 0},
        BadEntryCase{"ParameterType", R"({"parameters": [{"name": "X", "type": "Vector"}], "layers": []})",
                     "parameter 'X'", 0},
        BadEntryCase{"ParameterDefault",
                     R"({"parameters": [{"name": "X", "type": "Int", "default": true}], "layers": []})",
                     "the default does not fit", 0},
        BadEntryCase{"StateWithoutName", LAYER(R"({"name": "A"}, {"length": 2})", ""), "state 2 of layer 'L'",
                     1},
        BadEntryCase{"ZeroLength", LAYER(R"({"name": "A"}, {"name": "B", "length": 0})", ""), "state 'L/B'",
                     1},
        BadEntryCase{"DuplicateState", LAYER(R"({"name": "A"}, {"name": "A"})", ""), "comes earlier", 1},
        BadEntryCase{"EventTime", LAYER(R"({"name": "A", "events": [{"time": 1.5, "function": "F"}]})", ""),
                     "event 1 of state 'L/A'", 1},
        BadEntryCase{"UnknownTarget", LAYER(TWO_STATES, R"({"from": "A", "to": "C", "exitTime": 1})"),
                     "transition 1 of layer 'L': the layer has no state 'C'", 2},
        BadEntryCase{
            "UnknownParameter",
            LAYER(TWO_STATES,
                  R"({"from": "A", "to": "B", "conditions": [{"parameter": "Nope", "mode": "If"}]})"),
            "condition 1 of transition 1 of layer 'L': there is no parameter 'Nope'", 2},
        BadEntryCase{
            "ModeForType",
            LAYER(TWO_STATES,
                  R"({"from": "A", "to": "B", "conditions": [{"parameter": "Speed", "mode": "If"}]})"),
            "does not apply to the Float parameter 'Speed'", 2},
        BadEntryCase{"NoConditionNoExit", LAYER(TWO_STATES, R"({"from": "A", "to": "B"})"),
                     "needs conditions or an exit time", 2},
        BadEntryCase{"FromAndAny",
                     LAYER(TWO_STATES, R"({"from": "A", "anyState": true, "to": "B", "exitTime": 1})"),
                     "either \"from\" or \"anyState\"", 2},
        BadEntryCase{"UnknownDefaultState",
                     R"({"layers": [{"name": "L", "defaultState": "Z", "states": [{"name": "A"}]}]})",
                     "layer 'L': the layer has no state 'Z'", 0}),
    [](const testing::TestParamInfo<BadEntryCase>& info) { return info.param.name; });

TEST(AnimatorControllerTest, BadTransitionsAreLeftOutAndTheOthersKept) {
    LogCapture capture;
    // The faulty transition comes first, so this fails if parsing stops at the first error. The
    // good one moves up to index 0 and is recognised by its exit time of 0.5.
    const auto controller = AnimatorController::Parse(
        LAYER(TWO_STATES,
              R"({"from": "A", "to": "C", "exitTime": 1}, {"from": "A", "to": "B", "exitTime": 0.5})"),
        "bad.json");
    ASSERT_EQ(controller->layers().size(), 1u);
    ASSERT_EQ(controller->layers()[0].states[0].transitions.size(), 1u);
    EXPECT_FLOAT_EQ(controller->layers()[0].states[0].transitions[0].exitTime, 0.5f);
}

TEST(AnimatorControllerTest, LoadsFromAFileAndReportsAMissingOne) {
    brenloch::test::TempFolder folder;
    const auto file = folder.path() / "hero.json";
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // Load opens the file.
    std::ofstream(file) << kHero;
    LogCapture capture;
    const auto loaded = AnimatorController::Load(file);
    EXPECT_EQ(loaded->name(), "hero");
    EXPECT_EQ(loaded->layers().size(), 1u);
    EXPECT_EQ(capture.Count(LogLevel::Error), 0u);

    // A missing file still yields a controller, one without layers. This load logs an error, so
    // the check for zero errors has to come before it.
    const auto missing = AnimatorController::Load(folder.path() / "missing.json");
    EXPECT_TRUE(missing->layers().empty());
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "missing.json"));
}
