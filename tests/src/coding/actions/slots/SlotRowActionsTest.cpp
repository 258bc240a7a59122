/*
 * Exercises the actions that insert into, compact, pull through and rearrange a row of slot
 * objects. The fixture turns a layout string into slots two units apart, each with a machine whose
 * variable names its block, and keeps slots and blocks in vectors that the tests hand to the
 * actions. A test builds the row, sets up an action, starts the machine and then reads slot
 * variables, child order or positions. Variables can be read straight after the start or the
 * delay, whereas positions are read after stepping the world.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/loop/Time.h"
#include "platform/core/object/Transform.h"
#include "platform/core/scene/SceneManager.h"
#include "src/coding/actions/ActionTags.h"
#include "src/coding/actions/hierarchy/Hierarchy.h"
#include "src/coding/actions/slots/ArrangeTaggedChildrenAction.h"
#include "src/coding/actions/slots/CompactSlotsAction.h"
#include "src/coding/actions/slots/PullNextSlotChildAction.h"
#include "src/coding/actions/slots/SlotInsertAction.h"
#include "src/coding/actions/slots/SlotMarks.h"
#include "tests/src/coding/actions/ActionMachine.h"

using brenloch::SlotMarks;
using brenloch::test::ActionMachine;
using brenloch::test::MakeObject;
using engine::FsmKind;
using engine::GameObject;
using engine::Ref;
using testing::ElementsAre;

namespace {

const std::string kSlotFsm = "Slot";
const std::string kItemVariable = "item";

// Slots S0.. at x = 0, 2, 4, ... whose "Slot" machines name their block in "item"; block Bi sits in
// slot i (as its child) when the layout says 'B' there.
class SlotRowTest : public testing::Test {
protected:
    // Appends to slots and blocks without clearing them, so a test that builds more than one row
    // must empty both vectors first.
    void Build(const std::string& layout) {
        row = MakeObject("Row");
        for (std::size_t i = 0; i < layout.size(); ++i) {
            auto slot = MakeObject("S" + std::to_string(i), row.get());
            slot->transform().SetPosition({2.0f * static_cast<float>(i), 0.0f, 0.0f});
            engine::Fsm& machine = slot->AddComponent<engine::FsmComponent>()->fsm();
            machine.SetName(kSlotFsm);
            auto& variable = machine.variables().Add(kItemVariable, FsmKind::GameObject);
            machine.variables().Add(std::string(SlotMarks::kPairFlagName), FsmKind::GameObject);
            if (layout[i] == 'B') {
                auto block = MakeObject("B" + std::to_string(i), slot.get(),
                                        std::string(brenloch::ActionTags::kItemTag));
                variable.value = block;
                blocks.push_back(block);
            }
            slots.push_back(slot);
        }
    }

    // Dereferences the slot and its machine component, so it must not be given an absent slot or
    // one without a machine. The same holds for Variables, which calls this for each entry in the
    // row.
    Ref<GameObject> Named(const Ref<GameObject>& slot) {
        return slot->GetComponent<engine::FsmComponent>()
            ->fsmVariables()
            .GetFsmGameObject(kItemVariable)
            .Value();
    }

    // The block each slot's variable names, "-" for none.
    std::vector<std::string> Variables() {
        std::vector<std::string> names;
        for (const Ref<GameObject>& slot : slots) {
            const Ref<GameObject> block = Named(slot);
            names.push_back(block != nullptr ? block->name() : "-");
        }
        return names;
    }

    // Adds and configures the action but does not start it. Call it after Build and after changes
    // to the slots vector, because the slots are handed over here. The index variable starts at
    // -1, so a test can tell an index that was never written from a real 0.
    brenloch::SlotInsertAction& Insert(float x, bool shift) {
        dragged = MakeObject("Dragged", nullptr, std::string(brenloch::ActionTags::kItemTag));
        dragged->transform().SetPosition({x, 0.0f, 0.0f});
        auto& action = m.Add<brenloch::SlotInsertAction>();
        action.draggedItem = m.Var<Ref<GameObject>>("dragged", dragged);
        action.slots = m.Objects("slots", slots);
        action.slotFsmName = engine::FsmString(kSlotFsm);
        action.itemVariable = engine::FsmString(kItemVariable);
        action.shiftItems = engine::FsmBool(shift);
        action.resultIndex = m.Var<int>("index", -1);
        action.fullEvent = m.Event("full");
        return action;
    }

    ActionMachine m;
    Ref<GameObject> row;
    Ref<GameObject> dragged;
    std::vector<Ref<GameObject>> slots;
    // Holds blocks without gaps, so an index counts blocks and not slots: for the layout "B-B",
    // blocks[1] is B2, which sits in slot 2.
    std::vector<Ref<GameObject>> blocks;
};

TEST_F(SlotRowTest, InsertWithShiftMovesTheBlocksRightOfTheDraggedOne) {
    Build("BBB--");
    auto& action = Insert(1.0f, true);
    m.Start();

    // The dragged x of 1 lies between B0 at 0 and B1 at 2. One block is to its left, which gives
    // index 1, and B1 and B2 each go one slot to the right.
    EXPECT_EQ(action.resultIndex.Value(), 1);
    EXPECT_THAT(Variables(), ElementsAre("B0", "B1", "B1", "B2", "-")) << "slot 1 still names B1";
    // The variables have changed by now, but parents and positions are checked after 0.2 s so that
    // the moves have time to end.
    m.world().StepSeconds(0.2);
    EXPECT_EQ(blocks[1]->transform().parent(), &slots[2]->transform());
    EXPECT_FLOAT_EQ(blocks[1]->transform().position().x, 4.0f);
    EXPECT_FLOAT_EQ(blocks[2]->transform().position().x, 6.0f);
}

TEST_F(SlotRowTest, InsertWithoutShiftCountsTheBlocks) {
    Build("BBB--");
    auto& action = Insert(1.0f, false);
    m.Start();

    // One block left of x = 1 and two right of it add up to 3, and without shifting the variables
    // stay as Build set them.
    EXPECT_EQ(action.resultIndex.Value(), 3);
    EXPECT_THAT(Variables(), ElementsAre("B0", "B1", "B2", "-", "-"));
}

TEST_F(SlotRowTest, InsertAtABlocksXCountsItNeitherSide) {
    Build("BBB--");
    // B1 also stands at x = 2, so it is neither left nor right: B0 and B2 make the count 2.
    auto& action = Insert(2.0f, false);
    m.Start();
    EXPECT_EQ(action.resultIndex.Value(), 2);
}

TEST_F(SlotRowTest, InsertIntoAFullLastSlotSendsFullAndChangesNothing) {
    // Slot 1 is free, yet the row counts as full because its last slot holds B2 and a shift would
    // push that block off the end.
    Build("B-B");
    auto& action = Insert(-1.0f, true);
    m.Start();

    EXPECT_EQ(m.state(), "full");
    EXPECT_EQ(action.resultIndex.Value(), -1);
    EXPECT_THAT(Variables(), ElementsAre("B0", "-", "B2"));
}

TEST_F(SlotRowTest, InsertSkipsAbsentSlotsAndSlotsWithoutTheMachine) {
    Build("BB-");
    // The bare slot goes in first, at index 1. Putting the absent one in front afterwards moves it
    // to index 2, which is where B1 would have to go.
    slots.insert(slots.begin() + 1, MakeObject("Bare", row.get()));
    slots.insert(slots.begin(), Ref<GameObject>());
    // slots: none, S0 (B0), Bare, S1 (B1), S2; B0 belongs in slot 1 and B1 in the bare slot 2.
    auto& action = Insert(-1.0f, true);
    m.Start();

    EXPECT_EQ(action.resultIndex.Value(), 0);
    // B0 is already in the slot meant for it and B1 finds no machine in its new one, so both
    // variables read as before. Named is used on single slots because Variables would dereference
    // the absent one.
    EXPECT_EQ(Named(slots[1]), blocks[0]);
    EXPECT_EQ(Named(slots[3]), blocks[1]);
    m.world().StepSeconds(0.2);
    EXPECT_EQ(blocks[1]->transform().parent(), &slots[3]->transform()) << "a bare slot takes no block";
}

TEST_F(SlotRowTest, CompactClosesTheGapsAfterItsDelayInRealTime) {
    Build("B-B-B");
    // The time scale is static state and is set back to 1 below. With it at 0, the delay can run
    // out only if it is measured in unscaled time.
    engine::Time::SetTimeScale(0.0f);
    auto& action = m.Add<brenloch::CompactSlotsAction>();
    action.slots = m.Objects("slots", slots);
    action.slotFsmName = engine::FsmString(kSlotFsm);
    action.itemVariable = engine::FsmString(kItemVariable);
    action.delay = 0.5f;
    m.Event("left");
    m.Start();
    EXPECT_TRUE(action.finished());

    m.world().StepSeconds(0.3);
    EXPECT_THAT(Variables(), ElementsAre("B0", "-", "B2", "-", "B4")) << "not yet";
    // The state is left at 0.3 s, before the 0.5 s delay is over; the next step brings the total
    // to 0.6 s, so the pending work has to outlive its state.
    m.machine().Event("left");
    m.world().StepSeconds(0.3);
    EXPECT_THAT(Variables(), ElementsAre("B0", "B2", "B4", "-", "-")) << "after the state was left";
    engine::Time::SetTimeScale(1.0f);
    m.world().StepSeconds(0.2);
    // blocks[1] is B2, which has moved from slot 2 to slot 1 at x = 2.
    EXPECT_FLOAT_EQ(blocks[1]->transform().position().x, 2.0f);
}

TEST_F(SlotRowTest, APendingCompactWorksOnTheRowAsItIsWhenItRuns) {
    Build("-B-B");
    auto& action = m.Add<brenloch::CompactSlotsAction>();
    // The action starts with two of the four slots and gets the full row while its delay runs. B3
    // reaches slot 1 only if the array is read when the work runs and not when the action starts.
    action.slots = m.Objects("slots", {slots[0], slots[1]});
    action.slotFsmName = engine::FsmString(kSlotFsm);
    action.itemVariable = engine::FsmString(kItemVariable);
    action.delay = 0.2f;
    m.Start();

    action.slots.SetValues({slots.begin(), slots.end()});
    m.world().StepSeconds(0.3);

    EXPECT_THAT(Variables(), ElementsAre("B1", "B3", "-", "-"));
}

TEST_F(SlotRowTest, APendingCompactFindsDestroyedSlotsAndDoesNothing) {
    Build("-B");
    auto& action = m.Add<brenloch::CompactSlotsAction>();
    action.slots = m.Objects("slots", slots);
    action.slotFsmName = engine::FsmString(kSlotFsm);
    action.itemVariable = engine::FsmString(kItemVariable);
    action.delay = 0.2f;
    m.Start();

    // Destroying the row takes its child slots and their blocks with it, after which their
    // references compare equal to null. The step of 0.5 s passes the 0.2 s delay, so the pending
    // work does meet the destroyed slots.
    engine::Object::Destroy(row);
    m.world().StepSeconds(0.5);
    EXPECT_EQ(row, nullptr);
    EXPECT_EQ(blocks[0], nullptr);
}

// Joins the names of the children in each slot, so two blocks in one slot would show up as "B1B2".
// It reads the hierarchy and not the variables, because the pull action is given no variable name.
// Each slot must exist, as it is dereferenced.
std::vector<std::string> Children(const std::vector<Ref<GameObject>>& slots) {
    std::vector<std::string> contents;
    for (const Ref<GameObject>& slot : slots) {
        std::string pieces;
        for (GameObject* child : brenloch::Hierarchy::Children(*slot))
            pieces += child->name();
        contents.push_back(pieces.empty() ? "-" : pieces);
    }
    return contents;
}

TEST_F(SlotRowTest, PullNextSlotChildMovesEachBlockAtMostOneSlot) {
    struct Row {
        const char* layout;
        std::vector<std::string> after;
    };
    // In "-BB" slot 0 takes B1 and the freed slot 1 then takes B2. In "--B" slot 0 finds nothing
    // next to it, so B2 moves to slot 1 and no further. In "B-B" B0 stays and B2 closes the gap.
    for (const Row& row :
         {Row{"-BB", {"B1", "B2", "-"}}, Row{"--B", {"-", "B2", "-"}}, Row{"B-B", {"B0", "B2", "-"}}}) {
        ActionMachine machine;
        slots.clear();
        blocks.clear();
        Build(row.layout);
        auto& action = machine.Add<brenloch::PullNextSlotChildAction>();
        action.slots = machine.Objects("slots", slots);
        machine.Start();
        EXPECT_EQ(Children(slots), row.after) << row.layout;
        machine.world().StepSeconds(0.2);
        // Each of the three rows ends with B2 in slot 1, so the slot has a first child to ask for,
        // and that child belongs at x = 2.
        EXPECT_FLOAT_EQ(slots[1]->transform().GetChild(0).position().x, 2.0f) << row.layout;
    }
}

TEST_F(SlotRowTest, ArrangeMovesTaggedBlocksUpPastEmptySlots) {
    // Row: S0 S1 H X Y (H a header block, X and Y plain blocks; all blocks tagged).
    Build("--");
    auto header = MakeObject("H", row.get(), std::string(brenloch::ActionTags::kItemTag));
    // A machine of this name marks H as a header; X and Y get no machine and count as plain
    // blocks.
    header->AddComponent<engine::FsmComponent>()->fsm().SetName(std::string(SlotMarks::kHeaderMachineName));
    MakeObject("X", row.get(), std::string(brenloch::ActionTags::kItemTag));
    MakeObject("Y", row.get(), std::string(brenloch::ActionTags::kItemTag));
    auto& action = m.Add<brenloch::ArrangeTaggedChildrenAction>();
    action.container = m.Var<Ref<GameObject>>("container", row);
    action.slots = m.Objects("slots", slots);
    m.Start();

    // The order is read with no world step after the start, so the rearranging has to take effect
    // at once.
    std::vector<std::string> order;
    for (GameObject* child : brenloch::Hierarchy::Children(*row))
        order.push_back(child->name());
    // S0 is empty: H moves up past S1; X is within two places of the header and stays; Y moves up.
    EXPECT_THAT(order, ElementsAre("S0", "H", "S1", "Y", "X"));
}

}  // namespace
