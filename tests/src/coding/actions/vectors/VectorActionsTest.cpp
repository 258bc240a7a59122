/*
 * Runs the lower and vertical vector actions in a small state machine and checks the vector they
 * leave behind. Each row of kRows becomes one test: the body stores the start value in variable v,
 * adds the action the row selects to state Act, steps the world once, then reads back v and the
 * active state.
 */
#include <gtest/gtest.h>

#include "platform/core/object/GameObject.h"
#include "platform/fsm/FsmComponent.h"
#include "src/coding/CodingTypes.h"
#include "src/coding/actions/vectors/LowerVectorAction.h"
#include "src/coding/actions/vectors/VerticalVectorAction.h"
#include "tests/support/EngineWorld.h"

namespace {

using engine::Vector3;

struct VectorRow {
    const char* name;
    bool lower;
    float number;
    Vector3 before;
    Vector3 after;
};

void PrintTo(const VectorRow& row, std::ostream* out) {
    *out << row.name;
}

class VectorActionsTest : public testing::TestWithParam<VectorRow> {
protected:
    VectorActionsTest() { brenloch::RegisterCodingTypes(); }
    brenloch::test::EngineWorld world;
};

TEST_P(VectorActionsTest, WritesTheVectorAndFinishes) {
    const VectorRow& row = GetParam();
    auto machine = engine::GameObject::Create("Machine")->AddComponent<engine::FsmComponent>();
    engine::Fsm& fsm = machine->fsm();
    fsm.variables().Add("v", engine::FsmKind::Vector3);
    const engine::FsmVector3 v = fsm.variables().Get<Vector3>("v");
    v.cell()->value = row.before;
    engine::FsmState& state = fsm.AddState("Act");
    state.AddTransition(engine::Fsm::kFinished, "Done");
    fsm.AddState("Done");
    fsm.SetStartState("Act");
    if (row.lower) {
        auto& action = state.AddAction<brenloch::LowerVectorAction>();
        // Rows share a float, but this amount is set from an int: the cast drops any fraction, so
        // lower rows need whole numbers. 2 turns y from 5 into 3, and -3 turns it from 1 into 4.
        action.amount = static_cast<int>(row.number);
        action.vector = v;
    } else {
        auto& action = state.AddAction<brenloch::VerticalVectorAction>();
        action.value = row.number;
        action.store = v;
    }

    // One step must cover entering Act, writing v and following the finish transition to Done.
    world.Step();

    EXPECT_EQ(v.Value(), row.after);
    EXPECT_EQ(fsm.activeStateName(), "Done");
}

const VectorRow kRows[] = {
    {"LowerByTwo", true, 2, {1, 5, 1}, {1, 3, 1}},
    {"LowerByANegativeAmountRaises", true, -3, {0, 1, 2}, {0, 4, 2}},
    {"LowerByNothing", true, 0, {4, 5, 6}, {4, 5, 6}},
    {"VerticalReplacesTheWholeVector", false, 2.5f, {7, 8, 9}, {0, 2.5f, 0}},
};

INSTANTIATE_TEST_SUITE_P(Vectors, VectorActionsTest, testing::ValuesIn(kRows),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
