/*
 * Tests the actions that search and change the object tree. The fixture builds one small tree, and
 * a test adds actions to an ActionMachine, binds their settings to constants or machine variables
 * and calls Start. Results are then read from the variables, the log, the machine's state or the
 * tree itself. Actions in one machine share a state and run in the order they were added, so some
 * tests depend on that order. Settings have to be in place before Start; tests of repeating
 * actions change something afterwards and call Step.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/object/Transform.h"
#include "platform/physics/colliders/BoxCollider.h"
#include "platform/ui/canvas/Image.h"
#include "src/coding/CodingTypes.h"
#include "src/coding/actions/ActionTags.h"
#include "src/coding/actions/hierarchy/ActiveChildrenAction.h"
#include "src/coding/actions/hierarchy/ActiveStateEventAction.h"
#include "src/coding/actions/hierarchy/AllChildrenAction.h"
#include "src/coding/actions/hierarchy/BoxColliderSizeAction.h"
#include "src/coding/actions/hierarchy/EnableComponentByNameAction.h"
#include "src/coding/actions/hierarchy/FindChildByNameAction.h"
#include "src/coding/actions/hierarchy/FindParentWithComponentAction.h"
#include "src/coding/actions/hierarchy/FindTaggedObjectsAction.h"
#include "src/coding/actions/hierarchy/GatherObjectsAction.h"
#include "src/coding/actions/hierarchy/GetOwnerObjectAction.h"
#include "src/coding/actions/hierarchy/LaterSiblingsWithTagAction.h"
#include "src/coding/actions/hierarchy/ParentObjectsAction.h"
#include "src/coding/actions/hierarchy/ReparentTaggedDescendantsAction.h"
#include "src/coding/actions/hierarchy/SetAsLastSiblingAction.h"
#include "src/coding/actions/hierarchy/SetSiblingIndexAction.h"
#include "src/coding/actions/hierarchy/SetTaggedChildrenActiveAction.h"
#include "src/coding/actions/hierarchy/SiblingIndexAction.h"
#include "src/coding/actions/hierarchy/TaggedDescendantsAction.h"
#include "src/coding/actions/hierarchy/TaggedDescendantsBelowAction.h"
#include "tests/src/coding/actions/ActionMachine.h"

using brenloch::test::ActionMachine;
using brenloch::test::MakeObject;
using brenloch::test::NamesOf;
using engine::FsmKind;
using engine::GameObject;
using engine::Ref;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

const std::string kTag = "Gem";

// Board
//   A (Gem)
//     A1 (Gem, inactive)
//       A1a (Gem)
//     A2
//   B
//   C (Gem)
// Board itself carries the tag; the machine's owner is elsewhere.
class HierarchyTest : public testing::Test {
protected:
    // Parents are made before their children, and the order of creation sets the sibling order: A,
    // B and C get the indices 0, 1 and 2 that later tests count on.
    HierarchyTest() {
        brenloch::RegisterCodingTypes();
        board = MakeObject("Board", nullptr, kTag);
        a = MakeObject("A", board.get(), kTag);
        a1 = MakeObject("A1", a.get(), kTag);
        a1a = MakeObject("A1a", a1.get(), kTag);
        a2 = MakeObject("A2", a.get());
        b = MakeObject("B", board.get());
        c = MakeObject("C", board.get(), kTag);
        // Turns off A1's own flag alone. A1a keeps its flag but is inactive in the tree through
        // its parent, and several tests turn on that difference.
        a1->SetActive(false);
    }

    // Puts the object into a machine variable of its own and returns a target that refers to it.
    // The counter gives the names "target0", "target1" and so on, so that two targets in one
    // machine do not share a variable. On(nullptr) gives a target whose variable holds no object.
    engine::FsmOwnerDefault On(const Ref<GameObject>& object) {
        return engine::FsmOwnerDefault::Specify(
            m.Var<Ref<GameObject>>("target" + std::to_string(targets++), object));
    }

    ActionMachine m;
    Ref<GameObject> board, a, a1, a1a, a2, b, c;
    int targets = 0;
};

// The three actions differ in root and tag. Below Board the order is parent before child and
// sibling by sibling: A, A2, B, C. A1 is inactive and A1a lies below it, so both drop out, and
// with the tag A2 and B go as well.
TEST_F(HierarchyTest, GatherTakesActiveObjectsBelowTheRootButNotTheRoot) {
    auto& all = m.Add<brenloch::GatherObjectsAction>();
    all.root = On(board);
    all.objects = m.Array("all", FsmKind::GameObject);
    auto& tagged = m.Add<brenloch::GatherObjectsAction>();
    tagged.root = On(board);
    tagged.tag = engine::FsmString(kTag);
    tagged.objects = m.Array("tagged", FsmKind::GameObject);
    auto& scene = m.Add<brenloch::GatherObjectsAction>();
    // A root without an object makes the search cover the whole scene. Board is then an ordinary
    // candidate and is found too, which it is not when it is the root.
    scene.root = On(nullptr);
    scene.tag = engine::FsmString(kTag);
    scene.objects = m.Array("scene", FsmKind::GameObject);
    m.Start();

    EXPECT_THAT(NamesOf(all.objects), ElementsAre("A", "A2", "B", "C"));
    EXPECT_THAT(NamesOf(tagged.objects), ElementsAre("A", "C"));
    EXPECT_THAT(NamesOf(scene.objects), testing::UnorderedElementsAre("Board", "A", "C"));
    EXPECT_TRUE(m.world().log().Contains(engine::LogLevel::Info, "found 7"));
}

// The action is left as constructed, so its array is unbound; the warning must name the action.
TEST_F(HierarchyTest, GatherWithoutAnArrayWarns) {
    m.Add<brenloch::GatherObjectsAction>();
    m.Start();
    EXPECT_TRUE(m.world().log().Contains(engine::LogLevel::Warning,
                                         "action 'GatherObjectsAction': no objects array set"));
}

// Both actions get the same target and tag, so the lists may differ in A alone. A2 is missing from
// both because it has no tag.
TEST_F(HierarchyTest, TaggedDescendantsIncludeTheTargetOnlyInTheFirstForm) {
    auto& with = m.Add<brenloch::TaggedDescendantsAction>();
    with.target = On(a);
    with.tag = engine::FsmString(kTag);
    with.objects = m.Array("with", FsmKind::GameObject);
    auto& below = m.Add<brenloch::TaggedDescendantsBelowAction>();
    below.target = On(a);
    below.tag = engine::FsmString(kTag);
    below.objects = m.Array("below", FsmKind::GameObject);
    m.Start();

    EXPECT_THAT(NamesOf(with.objects), ElementsAre("A", "A1", "A1a")) << "inactive ones included";
    EXPECT_THAT(NamesOf(below.objects), ElementsAre("A1", "A1a"));
}

// Siblings before the target do not count: B finds C but not A. C is the last child, and Board
// gets an empty list as well.
TEST_F(HierarchyTest, LaterSiblingsWithTag) {
    struct Row {
        Ref<GameObject> target;
        std::vector<std::string> later;
        brenloch::LaterSiblingsWithTagAction* action;
    };
    std::vector<Row> rows = {
        {a, {"C"}, nullptr}, {b, {"C"}, nullptr}, {c, {}, nullptr}, {board, {}, nullptr}};
    // The rows keep pointers to the actions and read them after Start, so an added action must
    // stay at its address while more are added.
    for (Row& row : rows) {
        row.action = &m.Add<brenloch::LaterSiblingsWithTagAction>();
        row.action->target = On(row.target);
        row.action->tag = engine::FsmString(kTag);
        // The array starts with one empty entry. For C and Board the expected empty list can thus
        // come about just by clearing it, not by leaving it alone.
        row.action->objects = m.Array("later" + row.target->name(), FsmKind::GameObject, {Ref<GameObject>()});
    }
    m.Start();
    for (const Row& row : rows)
        EXPECT_EQ(NamesOf(row.action->objects), row.later) << row.target->name();
}

// Order matters: the two lists are taken from A while it is still active, and then the last action
// switches it off.
TEST_F(HierarchyTest, ChildrenActions) {
    auto& active = m.Add<brenloch::ActiveChildrenAction>();
    active.target = On(a);
    active.objects = m.Array("active", FsmKind::GameObject);
    auto& all = m.Add<brenloch::AllChildrenAction>();
    all.target = On(a);
    all.objects = m.Array("all", FsmKind::GameObject);
    auto& set = m.Add<brenloch::SetTaggedChildrenActiveAction>();
    set.target = On(board);
    set.tag = engine::FsmString(kTag);
    set.active = engine::FsmBool(false);
    m.Start();

    // A1 is inactive and missing here but present in the full list below. A1a is in neither, as
    // just direct children count.
    EXPECT_THAT(NamesOf(active.objects), ElementsAre("A2"));
    EXPECT_THAT(NamesOf(all.objects), ElementsAre("A1", "A2"));
    // Of Board's children A and C carry the tag and are switched off, while the untagged B stays
    // on.
    EXPECT_FALSE(a->activeSelf());
    EXPECT_TRUE(b->activeSelf());
    EXPECT_FALSE(c->activeSelf());
}

// "A" finds the target itself. "A1a" exists but lies below the inactive A1, and "C" is outside A's
// subtree, so neither is found.
TEST_F(HierarchyTest, FindChildByNameSearchesTheTargetAndItsActiveDescendants) {
    struct Row {
        const char* name;
        const char* found;
        brenloch::FindChildByNameAction* action;
    };
    std::vector<Row> rows = {
        {"A", "A", nullptr}, {"A2", "A2", nullptr}, {"A1a", "<none>", nullptr}, {"C", "<none>", nullptr}};
    for (Row& row : rows) {
        row.action = &m.Add<brenloch::FindChildByNameAction>();
        row.action->target = On(a);
        row.action->childName = engine::FsmString(std::string(row.name));
        // The store starts with Board in it, so a search without a result has to clear it to pass.
        row.action->store = m.Var<Ref<GameObject>>(std::string("store") + row.name, board);
    }
    m.Start();
    for (const Row& row : rows) {
        const Ref<GameObject> stored = row.action->store.Value();
        EXPECT_EQ(stored != nullptr ? stored->name() : "<none>", row.found) << row.name;
    }
}

// A2 has two ancestors with an Image, A and Board, and the nearer one must win.
TEST_F(HierarchyTest, FindParentWithComponentLooksAboveTheTargetOnly) {
    board->AddComponent<engine::Image>();
    a->AddComponent<engine::Image>();
    auto& action = m.Add<brenloch::FindParentWithComponentAction>();
    action.target = On(a2);
    action.typeName = engine::FsmString(std::string("Image"));
    action.store = m.Var<Ref<engine::Object>>("store");
    action.found = m.Event("found");
    action.notFound = m.Event("notFound");
    m.Start();
    EXPECT_EQ(m.state(), "found");
    EXPECT_EQ(action.store.Value().get(), a->GetComponent<engine::Image>().get()) << "the nearest ancestor";

    // A second machine for the opposite case. No target is set, so the machine's owner is searched
    // from, and the Image sits on the owner itself. The store begins with the owner in it, so
    // reading null afterwards proves that a miss clears it.
    ActionMachine self;
    auto& own = self.Add<brenloch::FindParentWithComponentAction>();
    own.typeName = engine::FsmString(std::string("Image"));
    self.owner()->AddComponent<engine::Image>();
    own.store = self.Var<Ref<engine::Object>>("store", Ref<engine::Object>(self.owner().get()));
    own.notFound = self.Event("notFound");
    self.Start();
    EXPECT_EQ(self.state(), "notFound") << "never the target's own component";
    EXPECT_EQ(own.store.Value(), nullptr);
}

// Vector3 is an engine type but not a component, so it must be refused like an unknown or empty
// name. The error comes in addition to the "notFound" event, not in place of it.
TEST(FindParentWithComponent, ANameThatIsNoComponentTypeIsAnError) {
    brenloch::RegisterCodingTypes();
    for (const char* name : {"NoSuchType", "", "Vector3"}) {
        // A new machine per name, so that an error logged for an earlier name is not what the
        // check finds.
        ActionMachine machine;
        auto& action = machine.Add<brenloch::FindParentWithComponentAction>();
        action.typeName = engine::FsmString(std::string(name));
        action.notFound = machine.Event("notFound");
        machine.Start();
        EXPECT_EQ(machine.state(), "notFound") << name;
        EXPECT_TRUE(machine.world().log().Contains(engine::LogLevel::Error, "no component type named"))
            << name;
    }
}

// "Image" matches a component's name in full, while "Fsm" reaches FsmComponent without its ending.
// Both switches run in the same pass on the same object.
TEST_F(HierarchyTest, EnableComponentByNameSwitchesBehavioursByTheirRegisteredName) {
    auto image = a->AddComponent<engine::Image>();
    auto machineComponent = a->AddComponent<engine::FsmComponent>();
    auto& byName = m.Add<brenloch::EnableComponentByNameAction>();
    byName.target = On(a);
    byName.componentName = engine::FsmString(std::string("Image"));
    byName.enable = engine::FsmBool(false);
    auto& bySuffix = m.Add<brenloch::EnableComponentByNameAction>();
    bySuffix.target = On(a);
    bySuffix.componentName = engine::FsmString(std::string("Fsm"));
    bySuffix.enable = engine::FsmBool(false);
    auto& unknown = m.Add<brenloch::EnableComponentByNameAction>();
    unknown.target = On(a);
    unknown.componentName = engine::FsmString(std::string("Nothing"));
    m.Start();

    EXPECT_FALSE(image->enabled());
    EXPECT_FALSE(machineComponent->enabled()) << "\"Fsm\" names FsmComponent";
}

TEST_F(HierarchyTest, EnableComponentByNameFollowsTheNameVariableBetweenRuns) {
    auto image = a->AddComponent<engine::Image>();
    auto machineComponent = a->AddComponent<engine::FsmComponent>();
    auto& action = m.Add<brenloch::EnableComponentByNameAction>();
    action.target = On(a);
    // The name sits in a variable, not in a constant, so that the test can change it while the
    // machine runs.
    action.componentName = m.Var<std::string>("component", "Image");
    action.enable = engine::FsmBool(false);
    action.everyFrame = true;
    m.Start();
    ASSERT_FALSE(image->enabled());
    // Switched on again by hand, so that a further write to the image would show: an action that
    // held on to the component it found first would turn it off in the next frame.
    image->SetEnabled(true);

    m.variables().Get<std::string>("component").SetValue("Fsm");
    m.world().Step();

    EXPECT_FALSE(machineComponent->enabled()) << "the behaviour the name names now";
    EXPECT_TRUE(image->enabled()) << "the behaviour found under the old name is left alone";
}

// Three short checks share a machine, with the action that sends an event placed at the end.
TEST_F(HierarchyTest, SmallFacts) {
    auto& index = m.Add<brenloch::SiblingIndexAction>();
    index.target = On(c);
    // Starts at -1, which is no sibling index, so the 2 read below must have been written. C is
    // Board's third child.
    index.index = m.Var<int>("index", -1);
    auto& owner = m.Add<brenloch::GetOwnerObjectAction>();
    owner.store = m.Var<Ref<GameObject>>("owner");
    // Last: its event ends the state's pass.
    auto& active = m.Add<brenloch::ActiveStateEventAction>();
    // A1a's own flag is on, so the expected "inactive" shows that the action goes by the state in
    // the tree.
    active.target = On(a1a);
    active.active = m.Event("active");
    active.inactive = m.Event("inactive");
    m.Start();

    EXPECT_EQ(m.state(), "inactive") << "A1a sits below an inactive object";
    EXPECT_EQ(index.index.Value(), 2);
    EXPECT_EQ(owner.store.Value(), m.owner());
}

// The first size is there right after Start, and the changed one after a Step, so the action
// copies on entry and again in the next frame.
TEST_F(HierarchyTest, BoxColliderSizeFollowsTheColliderEveryFrameAndNeverFinishes) {
    auto box = b->AddComponent<engine::BoxCollider>();
    box->SetSize({1.0f, 2.0f, 3.0f});
    auto& action = m.Add<brenloch::BoxColliderSizeAction>();
    action.target = On(b);
    action.size = m.Var<engine::Vector3>("size");
    auto& without = m.Add<brenloch::BoxColliderSizeAction>();
    without.target = On(c);
    // C has no collider. Its variable starts with nines and must still hold them, so a missing
    // collider does not write a zero size.
    without.size = m.Var<engine::Vector3>("none", {9.0f, 9.0f, 9.0f});
    m.Start();
    EXPECT_FLOAT_EQ(action.size.Value().y, 2.0f);

    box->SetSize({4.0f, 5.0f, 6.0f});
    m.world().Step();
    EXPECT_FLOAT_EQ(action.size.Value().z, 6.0f);
    EXPECT_FLOAT_EQ(without.size.Value().x, 9.0f);
    EXPECT_FALSE(action.finished());
}

// Board is found as well, since this search has no root to leave out. The expected names are
// compared without regard to order.
TEST_F(HierarchyTest, FindTaggedObjectsTakesActiveOnesAndNeedsAnArray) {
    auto& action = m.Add<brenloch::FindTaggedObjectsAction>();
    action.tag = engine::FsmString(kTag);
    action.objects = m.Array("objects", FsmKind::GameObject);
    // This second action has no array. It logs an error where GatherObjectsAction logs a warning,
    // and the first action still fills its own array.
    m.Add<brenloch::FindTaggedObjectsAction>();
    m.Start();

    EXPECT_THAT(NamesOf(action.objects), testing::UnorderedElementsAre("Board", "A", "C"));
    EXPECT_TRUE(m.world().log().Contains(engine::LogLevel::Error,
                                         "action 'FindTaggedObjectsAction': no objects array set"));
}

// The moves build on each other. A, B, C becomes C, A, B when C goes to index 0, and then C, B, A
// when A goes last, so B ends at 1.
TEST_F(HierarchyTest, SiblingOrder) {
    auto& toFront = m.Add<brenloch::SetSiblingIndexAction>();
    toFront.gameObject = On(c);
    toFront.index = engine::FsmInt(0);
    auto& toBack = m.Add<brenloch::SetAsLastSiblingAction>();
    toBack.gameObject = On(a);
    m.Start();

    EXPECT_EQ(c->transform().GetSiblingIndex(), 0);
    EXPECT_EQ(a->transform().GetSiblingIndex(), 2);
    EXPECT_EQ(b->transform().GetSiblingIndex(), 1);
}

TEST_F(HierarchyTest, ParentObjectsMovesTheLiveObjects) {
    // B and A2 stand at different places, so that a move which kept the local position would show:
    // A2 would be carried along with B and no longer be at x = 1.
    b->transform().SetPosition({5.0f, 0.0f, 0.0f});
    a2->transform().SetPosition({1.0f, 0.0f, 0.0f});
    auto& action = m.Add<brenloch::ParentObjectsAction>();
    // The empty entry in the middle is skipped, and C behind it must still be moved.
    action.gameObjects = m.Array("objects", FsmKind::GameObject, {a2, Ref<GameObject>(), c});
    action.parent = m.Var<Ref<GameObject>>("parent", b);
    m.Start();

    EXPECT_EQ(a2->transform().parent(), &b->transform());
    EXPECT_EQ(c->transform().parent(), &b->transform());
    EXPECT_FLOAT_EQ(a2->transform().position().x, 1.0f) << "world positions stay";
}

// Below C there are four tagged objects: one under Slots, one under Frame, one direct child and
// one inside an untagged holder. The last shows that the search goes deeper than the direct
// children.
TEST_F(HierarchyTest, ReparentTaggedDescendants) {
    auto slots = MakeObject("Slots", c.get());
    auto inSlots = MakeObject("kept", slots.get(), kTag);
    auto frame = MakeObject("Frame", c.get());
    MakeObject("framed", frame.get(), kTag);
    auto loose = MakeObject("loose", c.get(), kTag);
    auto deep = MakeObject("deep", MakeObject("holder", c.get()).get(), kTag);
    auto destination = MakeObject("Destination", b.get());

    auto& action = m.Add<brenloch::ReparentTaggedDescendantsAction>();
    action.source = On(c);
    // The target marks a place among siblings and is not the new parent: the objects found go
    // below its parent, here B, next to Destination.
    action.target = On(destination);
    action.tag = engine::FsmString(kTag);
    m.Start();

    EXPECT_EQ(loose->transform().parent(), &b->transform());
    EXPECT_EQ(deep->transform().parent(), &b->transform());
    EXPECT_EQ(inSlots->transform().parent(), &slots->transform()) << "a parent named Slots keeps its own";
    // "framed" is the one child Frame was given, so a count of 1 means it has stayed.
    EXPECT_EQ(frame->transform().childCount(), 1) << "a Frame's subtree is not searched";
}

// Board has no parent, so there is nothing to put the objects under. Since allowRoot is not set,
// loose stays below C and the log says why.
TEST_F(HierarchyTest, ReparentToARootTargetWarnsUnlessAllowed) {
    auto loose = MakeObject("loose", c.get(), kTag);
    auto& refused = m.Add<brenloch::ReparentTaggedDescendantsAction>();
    refused.source = On(c);
    refused.target = On(board);
    refused.tag = engine::FsmString(kTag);
    m.Start();
    EXPECT_EQ(loose->transform().parent(), &c->transform());
    EXPECT_TRUE(m.world().log().Contains(engine::LogLevel::Warning, "the target has no parent"));
}

// The same setup with allowRoot set: the missing parent now means the top level of the scene, so
// loose ends up without a parent.
TEST_F(HierarchyTest, ReparentToARootTargetWithAllowRootMovesToTheSceneRoot) {
    auto loose = MakeObject("loose", c.get(), kTag);
    auto& allowed = m.Add<brenloch::ReparentTaggedDescendantsAction>();
    allowed.source = On(c);
    allowed.target = On(board);
    allowed.tag = engine::FsmString(kTag);
    allowed.allowRoot = engine::FsmBool(true);
    m.Start();

    EXPECT_TRUE(loose->transform().IsRoot());
}

// B has no children, so the search comes up empty, which is logged as information. The second
// action has no source at all, and that is logged as a warning.
TEST_F(HierarchyTest, ReparentWithNothingTaggedSaysSo) {
    auto& action = m.Add<brenloch::ReparentTaggedDescendantsAction>();
    action.source = On(b);
    action.target = On(a2);
    action.tag = engine::FsmString(kTag);
    auto& noSource = m.Add<brenloch::ReparentTaggedDescendantsAction>();
    noSource.source = On(nullptr);
    m.Start();

    EXPECT_TRUE(m.world().log().Contains(engine::LogLevel::Info, "nothing tagged Gem below B."));
    EXPECT_TRUE(m.world().log().Contains(engine::LogLevel::Warning, "no source object"));
}

}  // namespace
