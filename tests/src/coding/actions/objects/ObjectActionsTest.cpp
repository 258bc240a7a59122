/*
 * Runs the actions that work on game objects inside small state machines and checks what they
 * leave behind. A test adds actions to an ActionMachine, fills in their public settings, starts
 * it, then reads variables, objects, the log or the name of the active state. Settings must be in
 * place before the state is entered, because that is when the actions first run. Actions in one
 * state run in the order they were added, and the registry tests lean on that. Registry entries
 * are shared between machines, so a fresh ActionMachine is what gives a test an empty table.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/render/particles/ParticleSystem.h"
#include "platform/ui/canvas/Image.h"
#include "platform/ui/canvas/Sprite.h"
#include "platform/ui/controls/Button.h"
#include "src/coding/actions/objects/DeactivateObjectsAction.h"
#include "src/coding/actions/objects/EnableUiBehaviourAction.h"
#include "src/coding/actions/objects/GameObjectRegistryAction.h"
#include "src/coding/actions/objects/ParticleControlAction.h"
#include "src/coding/actions/objects/SetFsmBoolOnObjectsAction.h"
#include "src/coding/actions/objects/SetFsmStringArrayAction.h"
#include "src/coding/actions/objects/SetGraphicColorOnObjectsAction.h"
#include "src/coding/actions/objects/SetImageRaycastViaFsmAction.h"
#include "src/coding/actions/objects/SetImageSpriteAction.h"
#include "src/coding/actions/objects/SetObjectsActiveAction.h"
#include "tests/src/coding/actions/ActionMachine.h"

using brenloch::GameObjectRegistryAction;
using brenloch::test::ActionMachine;
using brenloch::test::MakeObject;
using engine::FsmKind;
using engine::GameObject;
using engine::Ref;
using testing::ElementsAre;

namespace {

using Operation = GameObjectRegistryAction::RegistryOperation;

// The meaning of value depends on the operation: Set stores what it holds, while Get writes the
// entry found into it, so a Get needs a variable here. The reference is returned so that the
// caller can still turn on everyFrame before Start or read gameObject afterwards.
GameObjectRegistryAction& Registry(ActionMachine& m, Operation operation, const std::string& key,
                                   engine::FsmGameObject value) {
    auto& action = m.Add<GameObjectRegistryAction>();
    action.operation = static_cast<int>(operation);
    action.key = engine::FsmString(key);
    action.gameObject = value;
    // Event() also provides a state of the same name, so a failed Get shows up as the active state
    // "notFound".
    action.notFoundEvent = m.Event("notFound");
    return action;
}

// The Set under "a" is read back by the Get added after it in the same state. A second machine
// then asks for "A" and must miss, which shows that keys are compared with their case.
TEST(GameObjectRegistry, SetInOneMachineGetInAnotherWithExactKeys) {
    ActionMachine m;
    auto lamp = MakeObject("Lamp");
    Registry(m, Operation::Set, "a", engine::FsmGameObject(lamp));
    auto& get = Registry(m, Operation::Get, "a", m.Var<Ref<GameObject>>("got"));
    m.Start();
    EXPECT_EQ(get.gameObject.Value(), lamp);

    auto other = MakeObject("Other");
    // This machine is built by hand because it has to live beside the first one and see the table
    // that one filled. It needs its own states, variable and transition, which ActionMachine
    // otherwise supplies.
    engine::Fsm& machine = other->AddComponent<engine::FsmComponent>()->fsm();
    auto& wrongCase = machine.AddState("Get").AddAction<GameObjectRegistryAction>();
    wrongCase.operation = static_cast<int>(Operation::Get);
    wrongCase.key = engine::FsmString(std::string("A"));
    // The variable has to exist before it is looked up by name on the next line.
    machine.variables().Add("got", FsmKind::GameObject);
    wrongCase.gameObject = machine.variables().GetFsmGameObject("got");
    wrongCase.notFoundEvent = engine::FsmEvent{"missing"};
    machine.AddState("missing");
    machine.FindState("Get")->AddTransition("missing", "missing");
    machine.SetStartState("Get");
    // Start was called on the first machine only; it is this Step that makes the hand-built one
    // enter "Get" and take the transition.
    m.world().Step();
    EXPECT_EQ(machine.activeStateName(), "missing");
}

// The steps in before and the final Get share one state, so they run in sequence within a single
// Start. The machine stays in "Run" if "k" is still present and moves to "notFound" if it is not.
TEST(GameObjectRegistry, OperationsOnTheSharedTable) {
    struct Row {
        const char* name;
        std::vector<std::pair<Operation, std::string>> before;
        const char* getState;  // the state after a Get of "k"
    };
    // Clear empties the whole table whatever its key says: clearing with "other" still removes
    // "k". The key must not be empty though, or the operation is skipped, just as a Set with an
    // empty key is.
    const Row rows[] = {
        {"RemoveDropsTheKey", {{Operation::Set, "k"}, {Operation::Remove, "k"}}, "notFound"},
        {"ClearDropsEverything", {{Operation::Set, "k"}, {Operation::Clear, "other"}}, "notFound"},
        {"AClearWithAnEmptyKeyDoesNothing", {{Operation::Set, "k"}, {Operation::Clear, ""}}, "Run"},
        {"ASetWithAnEmptyKeyDoesNothing", {{Operation::Set, ""}}, "notFound"},
        {"AnUnknownOperationDoesNothing", {{Operation::Set, "k"}, {static_cast<Operation>(7), "k"}}, "Run"},
    };
    for (const Row& row : rows) {
        // A new machine for each row keeps the rows apart. The third row ends with "k" still
        // stored, and the fourth expects not to find it.
        ActionMachine m;
        auto lamp = MakeObject("Lamp");
        for (const auto& [operation, key] : row.before)
            Registry(m, operation, key, engine::FsmGameObject(lamp));
        Registry(m, Operation::Get, "k", m.Var<Ref<GameObject>>("got"));
        m.Start();
        EXPECT_EQ(m.state(), row.getState) << row.name;
    }
}

// A key that is present but holds no live object differs from a missing key: the Get stores none
// in its variable and sends no event.
TEST(GameObjectRegistry, ADestroyedOrUnsetEntryReadsAsNoneWithoutTheEvent) {
    ActionMachine m;
    auto lamp = MakeObject("Lamp");
    Registry(m, Operation::Set, "lamp", engine::FsmGameObject(lamp));
    Registry(m, Operation::Set, "unset", engine::FsmGameObject());
    // The lamp has to be destroyed between the Set and the Get, so the Gets go into a second state
    // that is entered by hand later on.
    m.Event("later");
    m.Start();
    engine::Object::DestroyImmediate(lamp);

    engine::FsmState& later = *m.machine().FindState("later");
    // Without this transition a notFound event would have nowhere to go, the machine would stay in
    // "later" anyway, and the state check below would prove nothing.
    later.AddTransition("notFound", "notFound");
    for (const char* key : {"lamp", "unset"}) {
        auto& get = later.AddAction<GameObjectRegistryAction>();
        get.operation = static_cast<int>(Operation::Get);
        get.key = engine::FsmString(std::string(key));
        // The variable starts out holding the owner, so reading nullptr afterwards proves that the
        // Get wrote to it.
        get.gameObject = m.Var<Ref<GameObject>>(std::string("got ") + key, m.owner());
        get.notFoundEvent = engine::FsmEvent{"notFound"};
    }
    m.machine().Event("later");

    EXPECT_EQ(m.state(), "later") << "both keys are present";
    EXPECT_EQ(m.variables().GetFsmGameObject("got lamp").Value(), nullptr);
    EXPECT_EQ(m.variables().GetFsmGameObject("got unset").Value(), nullptr);
}

// The first machine stores "k" and is gone at the closing brace. The second one must miss the key,
// so entries do not carry over from one ActionMachine to the next.
TEST(GameObjectRegistry, ClassWideTableClearsOnEngineReset) {
    {
        ActionMachine m;
        Registry(m, Operation::Set, "k", engine::FsmGameObject(MakeObject("Lamp")));
        m.Start();
    }
    ActionMachine m;
    Registry(m, Operation::Get, "k", m.Var<Ref<GameObject>>("got"));
    m.Start();
    EXPECT_EQ(m.state(), "notFound");
}

// Both actions stay active. Set stores the current content of the variable again on each frame,
// and Get copies the entry out again.
TEST(GameObjectRegistry, EveryFrameGetKeepsCopyingTheCurrentValue) {
    ActionMachine m;
    auto first = MakeObject("First");
    auto second = MakeObject("Second");
    engine::FsmGameObject value = m.Var<Ref<GameObject>>("value", first);
    Registry(m, Operation::Set, "k", value).everyFrame = true;
    auto& get = Registry(m, Operation::Get, "k", m.Var<Ref<GameObject>>("got"));
    get.everyFrame = true;
    m.Start();
    EXPECT_EQ(get.gameObject.Value(), first);

    // One Step is enough for the change to travel from the variable through the table into "got",
    // because Set was added ahead of Get and runs first.
    value.SetValue(second);
    m.world().Step();
    EXPECT_EQ(get.gameObject.Value(), second);
}

// Supplies three objects, "a", "b" and "c", with "b" inactive, and a mixed list around them, so
// that the list actions are tried on entries they have to pass over. Members are destroyed in
// reverse order, so the references in objects are released before m goes away.
class ObjectListTest : public testing::Test {
protected:
    ObjectListTest() {
        for (const char* name : {"a", "b", "c"})
            objects.push_back(MakeObject(name));
        objects[1]->SetActive(false);
    }

    // Places a text and an empty reference between the objects: an action that stopped at the
    // first unusable entry would never reach "b" or "c". The counter gives each call its own
    // variable name, "list0", then "list1".
    engine::FsmArray List() {
        return m.Array("list" + std::to_string(lists++), FsmKind::GameObject,
                       {objects[0], std::string("text"), objects[1], Ref<GameObject>(), objects[2]});
    }

    ActionMachine m;
    std::vector<Ref<GameObject>> objects;
    int lists = 0;
};

TEST_F(ObjectListTest, DeactivateAndSetActiveSkipWhatIsNoLiveObject) {
    // Adds a third kind of unusable entry, a reference whose object no longer exists.
    engine::Object::DestroyImmediate(objects[2]);
    auto& deactivate = m.Add<brenloch::DeactivateObjectsAction>();
    deactivate.gameObjects = List();
    m.Start();
    EXPECT_FALSE(objects[0]->activeSelf());

    ActionMachine other;
    auto lamp = MakeObject("Lamp");
    auto& set = other.Add<brenloch::SetObjectsActiveAction>();
    set.gameObjects = other.Objects("list", {lamp});
    // The lamp's active value is left at the action's default. With onlyIfDifferent on, the lamp
    // must still end up active.
    set.onlyIfDifferent = engine::FsmBool(true);
    other.Start();
    EXPECT_TRUE(lamp->activeSelf());
}

// Object "a" has two machines and the one named "Door" must win. Object "c" has no "Door", so its
// first machine is used. Object "b" has a "Door" without the variable, which gives a warning and
// no fallback to anything else.
TEST_F(ObjectListTest, SetFsmBoolPicksTheNamedOrFirstMachine) {
    // The returned pointer refers to the machine inside the added component, so it is good only as
    // long as that component exists.
    auto addMachine = [](const Ref<GameObject>& object, const char* name, bool withFlag) {
        engine::Fsm& machine = object->AddComponent<engine::FsmComponent>()->fsm();
        machine.SetName(name);
        if (withFlag)
            machine.variables().Add("open", FsmKind::Bool);
        return &machine;
    };
    // Added ahead of "Door" and given the same variable, so that simply taking the first machine
    // would set the wrong flag and fail the test.
    engine::Fsm* first = addMachine(objects[0], "First", true);
    engine::Fsm* named = addMachine(objects[0], "Door", true);
    engine::Fsm* fallback = addMachine(objects[2], "Only", true);
    addMachine(objects[1], "Door", false);
    auto& action = m.Add<brenloch::SetFsmBoolOnObjectsAction>();
    action.gameObjects = List();
    action.fsmName = engine::FsmString(std::string("Door"));
    action.variableName = engine::FsmString(std::string("open"));
    action.value = engine::FsmBool(true);
    m.Start();

    EXPECT_FALSE(first->variables().GetFsmBool("open").Value());
    EXPECT_TRUE(named->variables().GetFsmBool("open").Value());
    EXPECT_TRUE(fallback->variables().GetFsmBool("open").Value()) << "no Door machine: the first one";
    EXPECT_TRUE(m.world().log().Contains(engine::LogLevel::Warning,
                                         "no bool variable 'open' in machine 'Door' of 'b'"));
}

// With fsmName left unset the action takes the first machine. The second machine has an empty
// name, so a lookup that compared names with an empty text would pick that one instead.
TEST_F(ObjectListTest, SetFsmBoolWithoutAMachineNameWritesTheFirstMachineNotAnUnnamedOne) {
    engine::Fsm& first = objects[0]->AddComponent<engine::FsmComponent>()->fsm();
    first.SetName("Door");
    first.variables().Add("open", FsmKind::Bool);
    engine::Fsm& unnamed = objects[0]->AddComponent<engine::FsmComponent>()->fsm();
    unnamed.SetName("");
    unnamed.variables().Add("open", FsmKind::Bool);
    auto& action = m.Add<brenloch::SetFsmBoolOnObjectsAction>();
    action.gameObjects = m.Objects("door", {objects[0]});
    action.variableName = engine::FsmString(std::string("open"));
    action.value = engine::FsmBool(true);
    m.Start();

    EXPECT_TRUE(first.variables().GetFsmBool("open").Value());
    EXPECT_FALSE(unnamed.variables().GetFsmBool("open").Value());
}

// The rows that fail are added before the one that succeeds, so the test also shows that an error
// in one action does not keep the later ones from running.
TEST(SetFsmStringArray, CopiesIntoATextArrayAndStopsOnErrors) {
    ActionMachine m;
    auto holder = MakeObject("Holder");
    engine::Fsm& machine = holder->AddComponent<engine::FsmComponent>()->fsm();
    machine.SetName("Data");
    auto& words = machine.variables().AddArray("words", FsmKind::String);
    machine.variables().AddArray("counts", FsmKind::Int);
    struct Row {
        const char* fsmName;
        const char* variable;
        const char* error;
    };
    engine::FsmArray source = m.Texts("source", {"x", "y"});
    // "counts" exists but holds integers and "missing" does not exist at all. Both end in the same
    // message, hence the count of 2 below.
    for (const Row& row : {Row{"Data", "counts", "not a text array"},
                           Row{"Data", "missing", "not a text array"}, Row{"Data", "words", nullptr}}) {
        auto& action = m.Add<brenloch::SetFsmStringArrayAction>();
        action.gameObject = engine::FsmOwnerDefault::Specify(engine::FsmGameObject(holder));
        action.fsmName = engine::FsmString(std::string(row.fsmName));
        action.variableName = engine::FsmString(std::string(row.variable));
        action.source = source;
    }
    // "Bare" has no machine, and variableName is left unset as well. Only the missing machine may
    // be reported; if the action went on, the type error would be counted a third time.
    auto& noMachine = m.Add<brenloch::SetFsmStringArrayAction>();
    noMachine.gameObject = engine::FsmOwnerDefault::Specify(engine::FsmGameObject(MakeObject("Bare")));
    noMachine.fsmName = engine::FsmString(std::string("Data"));
    noMachine.source = source;
    m.Start();
    // Changed after the copy was made: "words" must still begin with "x", so the two arrays do not
    // share their values.
    source.Set(0, std::string("changed"));

    EXPECT_EQ(words.values.size(), 2u);
    EXPECT_EQ(std::get<std::string>(words.values[0]), "x") << "a copy";
    EXPECT_EQ(brenloch::test::CountLogged(m.world().log(), engine::LogLevel::Error,
                                          "action 'SetFsmStringArrayAction': not a text array"),
              2);
    EXPECT_EQ(brenloch::test::CountLogged(m.world().log(), engine::LogLevel::Error,
                                          "action 'SetFsmStringArrayAction': no state machine Data"),
              1)
        << "and no type error after it";
}

// The colour action works on the listed objects themselves, while the raycast action goes through
// a variable in each holder's machine to find the image. Both lists contain objects that lack what
// the action looks for.
TEST_F(ObjectListTest, ImagesAndGraphics) {
    auto icon = objects[0]->AddComponent<engine::Image>();
    icon->SetColor(engine::Color(0.1f, 0.2f, 0.3f, 0.4f));
    auto holder = MakeObject("Holder");
    engine::Fsm& machine = holder->AddComponent<engine::FsmComponent>()->fsm();
    machine.SetName("Ui");
    // The holder has no Image of its own. The variable leads to "a", so it is the icon there that
    // loses its raycast target.
    machine.variables().Add("image", FsmKind::GameObject).value = objects[0];
    auto& keepAlpha = m.Add<brenloch::SetGraphicColorOnObjectsAction>();
    keepAlpha.gameObjects = List();
    auto& raycast = m.Add<brenloch::SetImageRaycastViaFsmAction>();
    // "c" has no state machine and must be passed over without harm to the first entry.
    raycast.gameObjects = m.Objects("holders", {holder, objects[2]});
    raycast.fsmName = engine::FsmString(std::string("Ui"));
    raycast.variableName = engine::FsmString(std::string("image"));
    raycast.raycastTarget = engine::FsmBool(false);
    m.Start();

    EXPECT_FLOAT_EQ(icon->color().r, 1.0f);
    EXPECT_FLOAT_EQ(icon->color().a, 0.4f) << "the default keeps each graphic's alpha";
    EXPECT_FALSE(icon->raycastTarget());

    ActionMachine other;
    auto image = MakeObject("Image")->AddComponent<engine::Image>();
    auto& tinted = other.Add<brenloch::SetGraphicColorOnObjectsAction>();
    tinted.gameObjects = other.Objects("list", {Ref<GameObject>(&image->gameObject())});
    tinted.color = engine::FsmColor(engine::Color(0.0f, 1.0f, 0.0f, 0.0f));
    // With the override on, the alpha setting replaces the 0 in the colour. The 3 is limited to
    // the top of the range, so 1 arrives.
    tinted.overrideAlpha = engine::FsmBool(true);
    tinted.alpha = engine::FsmFloat(3.0f);
    other.Start();
    EXPECT_FLOAT_EQ(image->color().g, 1.0f);
    EXPECT_FLOAT_EQ(image->color().a, 1.0f) << "clamped";
}

// The first action targets the owner, which has an Image, but gets a game object where a Sprite
// belongs; it warns and leaves the image empty. The second targets an object without an Image and
// names that object in its warning.
TEST(SetImageSprite, ShowsASpriteOrWarns) {
    ActionMachine m;
    auto image = m.owner()->AddComponent<engine::Image>();
    auto& notASprite = m.Add<brenloch::SetImageSpriteAction>();
    notASprite.sprite = engine::FsmObject(Ref<engine::Object>(m.owner().get()));
    auto& noImage = m.Add<brenloch::SetImageSpriteAction>();
    noImage.gameObject = engine::FsmOwnerDefault::Specify(engine::FsmGameObject(MakeObject("Plain")));
    m.Start();

    EXPECT_EQ(image->sprite(), nullptr);
    EXPECT_TRUE(m.world().log().Contains(
        engine::LogLevel::Warning, "action 'SetImageSpriteAction': the sprite setting holds no Sprite"));
    EXPECT_TRUE(m.world().log().Contains(engine::LogLevel::Warning,
                                         "action 'SetImageSpriteAction': no Image on Plain"));
}

// The action looks up its component once and keeps it, even when the target variable changes. Only
// when that component is destroyed does it read the variable again.
TEST(EnableUiBehaviour, KeepsTheFirstComponentUntilItIsDestroyed) {
    ActionMachine m;
    auto first = MakeObject("First")->AddComponent<engine::Button>();
    auto second = MakeObject("Second")->AddComponent<engine::Button>();
    engine::FsmGameObject target = m.Var<Ref<GameObject>>("target", Ref<GameObject>(&first->gameObject()));
    auto& action = m.Add<brenloch::EnableUiBehaviourAction>();
    action.gameObject = engine::FsmOwnerDefault::Specify(target);
    action.enable = engine::FsmBool(false);
    action.everyFrame = true;
    m.Start();
    EXPECT_FALSE(first->enabled());

    target.SetValue(Ref<GameObject>(&second->gameObject()));
    // Enabled by hand so that the next Step has something to undo, which shows which of the two
    // buttons the action still works on.
    first->SetEnabled(true);
    m.world().Step();
    EXPECT_FALSE(first->enabled()) << "still the first object's component";
    EXPECT_TRUE(second->enabled());

    engine::Object::DestroyImmediate(first);
    m.world().Step();
    EXPECT_FALSE(second->enabled()) << "a destroyed component reads as none";
}

// The clear flag counts only together with a stop. Starting from 3 particles, play with clear
// leaves 3, stop alone leaves 3, and stop with clear leaves 0.
TEST(ParticleControl, PlaysOrStopsAndClearsOnlyWhenStopping) {
    struct Row {
        const char* name;
        bool play;
        bool clear;
        bool playingAfter;
        int particlesAfter;
    };
    const Row rows[] = {
        {"PlayIgnoresClear", true, true, true, 3},
        {"StopKeepsTheParticles", false, false, false, 3},
        {"StopAndClear", false, true, false, 0},
    };
    for (const Row& row : rows) {
        ActionMachine m;
        auto system = m.owner()->AddComponent<engine::ParticleSystem>();
        // Emitted by hand before Start, so the count is known and a drop to 0 can only come from
        // the clear.
        system->Emit(3);
        auto& action = m.Add<brenloch::ParticleControlAction>();
        action.play = engine::FsmBool(row.play);
        action.clear = engine::FsmBool(row.clear);
        m.Start();
        EXPECT_EQ(system->isPlaying(), row.playingAfter) << row.name;
        EXPECT_EQ(system->particleCount(), row.particlesAfter) << row.name;
        EXPECT_EQ(m.state(), "Run") << row.name << ": finished on entry, no event";
    }
}

// An everyFrame action never finishes and plays the system again after something else stopped it.
// An action whose object has no particle system finishes and leaves the other one undisturbed.
TEST(ParticleControl, EveryFrameRestartsAStoppedSystemAndNoSystemDoesNothing) {
    ActionMachine m;
    auto system = m.owner()->AddComponent<engine::ParticleSystem>();
    auto holder = MakeObject("Plain");
    auto& onPlain = m.Add<brenloch::ParticleControlAction>();
    onPlain.gameObject = engine::FsmOwnerDefault::Specify(engine::FsmGameObject(holder));
    auto& action = m.Add<brenloch::ParticleControlAction>();
    action.everyFrame = true;
    m.Start();
    system->Stop();
    m.world().Step();
    EXPECT_TRUE(system->isPlaying());
    EXPECT_FALSE(action.finished());
    EXPECT_TRUE(onPlain.finished());
}

}  // namespace
