/*
 * Runs the slot placement action on small rows of slots and checks which slot it picks, where the
 * pieces end up and how the row's children are ordered. A test builds the row first; Place then
 * creates the piece, binds the action's variables and starts the machine. The action finishes
 * during that start, so the result and the row can be read straight afterwards. Names of attached
 * machines steer some of the choices, which is why the tests hang otherwise empty machines on
 * slots, blocks and pieces.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/object/Transform.h"
#include "src/coding/actions/ActionTags.h"
#include "src/coding/actions/hierarchy/Hierarchy.h"
#include "src/coding/actions/slots/SlotMarks.h"
#include "src/coding/actions/slots/SlotPlacementAction.h"
#include "tests/src/coding/actions/ActionMachine.h"

using brenloch::SlotMarks;
using brenloch::test::ActionMachine;
using brenloch::test::MakeObject;
using engine::FsmKind;
using engine::GameObject;
using engine::Ref;
using testing::ElementsAre;

namespace {

// The machine gets a name and no states: the name is the mark the action looks for.
void AddMachine(const Ref<GameObject>& object, std::string_view name) {
    object->AddComponent<engine::FsmComponent>()->fsm().SetName(std::string(name));
}

// A row of slots under "Row" at x = 0, 1, 2, ...; a slot written 'P' holds a piece named P<i>.
class SlotPlacementTest : public testing::Test {
protected:
    // Call it once per test and before Place, since slots are appended to the list and Place hands
    // that list to the action.
    void Build(const std::string& layout) {
        row = MakeObject("Row");
        for (std::size_t i = 0; i < layout.size(); ++i) {
            auto slot = MakeObject("S" + std::to_string(i), row.get());
            slot->transform().SetPosition({static_cast<float>(i), 0.0f, 0.0f});
            if (layout[i] == 'P')
                MakeObject("P" + std::to_string(i), slot.get());
            slots.push_back(slot);
        }
    }

    // Each slot's pieces, "-" for an empty slot.
    std::vector<std::string> Contents() const {
        std::vector<std::string> contents;
        for (const Ref<GameObject>& slot : slots) {
            std::string pieces;
            // Names are joined without a separator, so two pieces stacked in one slot would read
            // "P1P2" and fail the comparison.
            for (int i = 0; i < slot->transform().childCount(); ++i)
                pieces += slot->transform().GetChild(i).gameObject().name();
            contents.push_back(pieces.empty() ? "-" : pieces);
        }
        return contents;
    }

    std::string Place(float x, bool findFree = false) {
        piece = MakeObject("Piece");
        piece->transform().SetPosition({x, 0.0f, 0.0f});
        // The flagged piece carries a machine with the item name and a Bool set to true; without
        // findFree the piece has no machine at all.
        if (findFree) {
            auto* machine = &piece->AddComponent<engine::FsmComponent>()->fsm();
            machine->SetName(std::string(SlotMarks::kItemFsmName));
            machine->variables().Add(std::string(SlotMarks::kItemFlagName), FsmKind::Bool).value = true;
        }
        auto& action = m.Add<brenloch::SlotPlacementAction>();
        action.slots = m.Objects("slots", slots);
        action.item = m.Var<Ref<GameObject>>("item", piece);
        action.result = m.Var<Ref<GameObject>>("result", row);
        m.Start();
        const Ref<GameObject> chosen = action.result.Value();
        return chosen != nullptr ? chosen->name() : "<none>";
    }

    // Shifted blocks are children of the row, not of a slot, so they show up in this sibling order
    // and not in Contents.
    std::vector<std::string> RowOrder() const {
        std::vector<std::string> names;
        for (GameObject* child : brenloch::Hierarchy::Children(*row))
            names.push_back(child->name());
        return names;
    }

    ActionMachine m;
    Ref<GameObject> row;
    Ref<GameObject> piece;
    std::vector<Ref<GameObject>> slots;
};

// `name` becomes part of the test's name, so it has to be unique and made of letters and digits.
// `after` lists the slots' contents once the action has run.
struct PlacementCase {
    const char* name;
    const char* layout;
    float x;
    const char* chosen;
    std::vector<std::string> after;
};

class SlotPlacementTableTest : public SlotPlacementTest, public testing::WithParamInterface<PlacementCase> {};

TEST_P(SlotPlacementTableTest, ChoosesTheSlot) {
    Build(GetParam().layout);
    EXPECT_EQ(Place(GetParam().x), GetParam().chosen);
    EXPECT_EQ(Contents(), GetParam().after);
}

// The action frees and reports a slot but does not put the piece in it, so a chosen slot reads "-"
// in the last column. For "PP-" at x = 0.5, S1 is the first filled slot not left of the piece, so
// P1 moves on to S2 and S1 is free. In the first two rows a gap with a piece after it is taken
// whatever the x. Without an empty slot nothing moves.
const PlacementCase kPlacements[] = {
    {"AGapBeforeAPieceComesFirst", "-PP", 5.0f, "S0", {"-", "P1", "P2"}},
    {"ALaterGapAlso", "P-P-", -3.0f, "S1", {"P0", "-", "P2", "-"}},
    {"LeftOfAFilledSlotMakesRoom", "PP-", -1.0f, "S0", {"-", "P0", "P1"}},
    {"BetweenPiecesMakesRoomFromThere", "PP-", 0.5f, "S1", {"P0", "-", "P1"}},
    {"AtASlotsXCountsAsLeftOfIt", "PP-", 1.0f, "S1", {"P0", "-", "P1"}},
    {"RightOfThePiecesTakesTheFirstEmpty", "PP--", 7.0f, "S2", {"P0", "P1", "-", "-"}},
    {"AFullRowRightOfEverySlotGetsNone", "PPP", 9.0f, "<none>", {"P0", "P1", "P2"}},
    {"AFullRowNeverStacksTwoPiecesInTheLastSlot", "PPP", -1.0f, "<none>", {"P0", "P1", "P2"}},
    {"AnEmptyRowTakesTheFirstSlot", "---", 2.0f, "S0", {"-", "-", "-"}},
};

INSTANTIATE_TEST_SUITE_P(Rows, SlotPlacementTableTest, testing::ValuesIn(kPlacements),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SlotPlacementTest, AFlaggedPieceGetsTheFirstFreeSlotFromTheChosenOne) {
    Build("P---");
    // S1 is the first empty slot and the starting point of the search, as S0 is filled and lies
    // left of the piece.
    AddMachine(slots[1], SlotMarks::kHeaderMachineName);

    // S1 carries a machine, S2 follows a header slot: S3 is the first free one.
    EXPECT_EQ(Place(0.5f, true), "S3");
}

// The row holds tagged blocks between the slots: S0 S1 T1 S2 T2 S3 T3 (blocks at x = i + 0.5).
class ShiftForItemTest : public SlotPlacementTest {
protected:
    // Only T2 gets the machine under test. `pieceBetween` fills S2, the slot directly before T2,
    // which is what a loop block depends on.
    void BuildWithBlocks(std::string_view secondMachine, bool pieceBetween) {
        Build("----");
        for (int i = 1; i <= 3; ++i) {
            auto block =
                MakeObject("T" + std::to_string(i), row.get(), std::string(brenloch::ActionTags::kItemTag));
            // A new block starts as the row's last child and is moved to just behind its slot. The
            // slot's index is read afresh because earlier blocks push it along: S2 is at 2 at
            // first, but at 3 once T1 is in, so T2 goes to 4.
            block->transform().SetSiblingIndex(
                slots[static_cast<std::size_t>(i)]->transform().GetSiblingIndex() + 1);
            block->transform().SetPosition({static_cast<float>(i) + 0.5f, 0.0f, 0.0f});
            AddMachine(block, i == 2 ? secondMachine : std::string_view("Plain"));
        }
        if (pieceBetween)
            MakeObject("P", slots[2].get());
    }
};

TEST_F(ShiftForItemTest, AHeaderBlockShiftsTheBlocksRightOfThePiece) {
    BuildWithBlocks(SlotMarks::kHeaderMachineName, false);
    ASSERT_THAT(RowOrder(), ElementsAre("S0", "S1", "T1", "S2", "T2", "S3", "T3"));

    // All slots are empty, so S0 is chosen wherever the piece lies; x = 1.2 matters only for the
    // shift. T1 to T3 at 1.5, 2.5 and 3.5 are all right of it: T1 passes S2, T2 passes S3, and T3
    // is already last.
    EXPECT_EQ(Place(1.2f), "S0");
    EXPECT_THAT(RowOrder(), ElementsAre("S0", "S1", "S2", "T1", "S3", "T2", "T3"));
    EXPECT_TRUE(m.world().log().Contains(engine::LogLevel::Info, "shifting at header T2"));
}

TEST_F(ShiftForItemTest, BlocksLeftOfThePieceStay) {
    BuildWithBlocks(SlotMarks::kHeaderMachineName, false);

    // T1 at 1.5 is now left of the piece and keeps its place, while T2 at 2.5 still moves past S3.
    Place(1.7f);
    EXPECT_THAT(RowOrder(), ElementsAre("S0", "S1", "T1", "S2", "S3", "T2", "T3"));
}

TEST_F(ShiftForItemTest, ALoopBlockShiftsOnlyWithAPieceBeforeIt) {
    BuildWithBlocks(SlotMarks::kLoopMachineName, false);
    // The same position makes a header block shift the row, so the difference lies in the loop
    // machine and the empty S2.
    Place(1.2f);
    EXPECT_THAT(RowOrder(), ElementsAre("S0", "S1", "T1", "S2", "T2", "S3", "T3")) << "S2 is empty";
}

TEST_F(ShiftForItemTest, ALoopBlockWithAPieceBeforeItShifts) {
    BuildWithBlocks(SlotMarks::kLoopMachineName, true);
    Place(1.2f);
    EXPECT_THAT(RowOrder(), ElementsAre("S0", "S1", "S2", "T1", "S3", "T2", "T3"));
    EXPECT_TRUE(m.world().log().Contains(engine::LogLevel::Info, "shifting at loop T2"));
    // Before the shift T1 is at sibling index 2 and T2 at 4, the two numbers in this message.
    EXPECT_TRUE(m.world().log().Contains(engine::LogLevel::Info, "2 - 4"));
}

// S2 is filled as in the shifting test above, so the missing T1 is the only difference.
TEST_F(ShiftForItemTest, ALoopBlockWithNoTaggedBlockBeforeItShiftsNothing) {
    BuildWithBlocks(SlotMarks::kLoopMachineName, true);
    // The piece lies right of T1, so the loop block is the first tagged block that counts; the one
    // before it in the row is left behind.
    engine::Object::DestroyImmediate(row->transform().GetChild(2).gameObject());
    // The immediate destroy takes T1 out of the row at once, so Place already meets this shorter
    // order.
    ASSERT_THAT(RowOrder(), ElementsAre("S0", "S1", "S2", "T2", "S3", "T3"));

    Place(1.2f);
    EXPECT_THAT(RowOrder(), ElementsAre("S0", "S1", "S2", "T2", "S3", "T3"));
}

}  // namespace
