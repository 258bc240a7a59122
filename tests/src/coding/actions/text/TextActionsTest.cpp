/*
 * Checks the actions that write text into several kinds of text component, restore an input field
 * or count its lines. The reflected components at the top are targets for the action that looks up
 * types and members by name. The fixture puts a machine on a label object; tests add configured
 * actions to its first state, feed them through a string variable and step the world to run them.
 * Leaving or finishing the state then shows exit behaviour and completion.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/core/object/GameObject.h"
#include "platform/core/object/Object.h"
#include "platform/core/object/Transform.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/core/reflect/TypeRegistry.h"
#include "platform/fsm/FsmComponent.h"
#include "platform/text/RtlText.h"
#include "platform/text/TextMeshProUGUI.h"
#include "platform/ui/canvas/Text.h"
#include "platform/ui/controls/TMP_InputField.h"
#include "src/coding/CodingTypes.h"
#include "src/coding/actions/text/GetInputLineCountAction.h"
#include "src/coding/actions/text/InputFieldTextAction.h"
#include "src/coding/actions/text/SetRtlTextAction.h"
#include "src/coding/actions/text/SetTextByTypeNameAction.h"
#include "src/coding/actions/text/SetTmpTextAction.h"
#include "src/coding/actions/text/SetTmpTextLoggedAction.h"
#include "tests/support/EngineWorld.h"

// A right-to-left text whose refresh methods count their calls (registered in another case than the
// names the action asks for).
class RefreshingRtlLabel : public engine::RtlText {
public:
    ENGINE_REFLECTED(RefreshingRtlLabel);
    void Refresh() { ++refreshes; }
    void SetAllDirty() { ++dirtied; }
    int refreshes = 0;
    int dirtied = 0;
};

void RefreshingRtlLabel::Reflect(engine::TypeBuilder<RefreshingRtlLabel>& type) {
    // Naming the base type keeps the members reflected there within reach of a lookup that starts
    // from this type.
    type.Inherits<engine::RtlText>()
        .Method("refresh", &RefreshingRtlLabel::Refresh)
        .Method("setAllDirty", &RefreshingRtlLabel::SetAllDirty);
}
ENGINE_REFLECTION(RefreshingRtlLabel);

// A component whose text member is a number, so a word does not fit it.
class NumberedPlate : public engine::MonoBehaviour {
public:
    ENGINE_REFLECTED(NumberedPlate);
    // The starting value is what the last test expects to find untouched after a word was offered
    // to this member.
    int text = 7;
};

void NumberedPlate::Reflect(engine::TypeBuilder<NumberedPlate>& type) {
    // The member carries the plain name "text", so a search by name does come upon it and has to
    // turn it down because of its type.
    type.Field("text", &NumberedPlate::text);
}
ENGINE_REFLECTION(NumberedPlate);

// A component with a text member spelled in another case.
class ScoreBoard : public engine::MonoBehaviour {
public:
    ENGINE_REFLECTED(ScoreBoard);
    std::string caption;
};

void ScoreBoard::Reflect(engine::TypeBuilder<ScoreBoard>& type) {
    // A lookup sees the reflected name "Text" and not the C++ name caption, so this string can be
    // found only by ignoring case.
    type.Field("Text", &ScoreBoard::caption);
}
ENGINE_REFLECTION(ScoreBoard);

namespace {

using engine::GameObject;
using engine::LogLevel;
using engine::Ref;

// A machine on "Label" whose "Act" state holds the action under test; "leave" leads to "Other".
class TextActionsTest : public testing::Test {
protected:
    TextActionsTest() {
        brenloch::RegisterCodingTypes();
        label = GameObject::Create("Label");
        machine = label->AddComponent<engine::FsmComponent>();
        machine->fsm().variables().Add("words", engine::FsmKind::String);
        words = machine->fsm().variables().GetFsmString("words");
        act = &machine->fsm().AddState("Act");
        act->AddTransition("leave", "Other");
        machine->fsm().AddState("Other");
        machine->fsm().SetStartState("Act");
    }

    brenloch::test::EngineWorld world;
    Ref<GameObject> label;
    Ref<engine::FsmComponent> machine;
    engine::FsmState* act = nullptr;
    // Assigned to an action's text field, this stays tied to the machine's variable. A later
    // SetValue therefore reaches an action that is already running, which the tests that update in
    // every frame depend on.
    engine::FsmString words;
};

TEST_F(TextActionsTest, SetTmpTextKeepsTheFirstComponentItFoundUntilItIsDestroyed) {
    auto shown = label->AddComponent<engine::TextMeshProUGUI>();
    auto other = GameObject::Create("Other");
    auto otherText = other->AddComponent<engine::TextMeshProUGUI>();
    machine->fsm().variables().Add("target", engine::FsmKind::GameObject);
    engine::FsmGameObject target = machine->fsm().variables().GetFsmGameObject("target");
    target.SetValue(label);
    auto& action = act->AddAction<brenloch::SetTmpTextAction>();
    action.gameObject = engine::FsmOwnerDefault::Specify(target);
    action.text = words;
    action.everyFrame = true;
    words.SetValue("one");
    world.Step();
    EXPECT_EQ(shown->text(), "one");

    // Target and words change together. "two" arriving at the first label shows that the component
    // is remembered from the first frame while the words are read anew in each.
    target.SetValue(other);
    words.SetValue("two");
    world.Step();
    EXPECT_EQ(shown->text(), "two");
    EXPECT_EQ(otherText->text(), "");

    engine::Object::DestroyImmediate(shown);
    words.SetValue("three");
    world.Step();
    EXPECT_EQ(otherText->text(), "three") << "a destroyed text is none: the current target is asked";
}

TEST_F(TextActionsTest, SetTmpTextLoggedLogsTheOldTextAndWithoutATextJustFinishes) {
    auto shown = label->AddComponent<engine::TextMeshProUGUI>();
    shown->SetText("before");
    auto& action = act->AddAction<brenloch::SetTmpTextLoggedAction>();
    action.text = std::string("after");
    auto& elsewhere = act->AddAction<brenloch::SetTmpTextLoggedAction>();
    // This object has no text component, so the second action has nothing to write to and must
    // still finish.
    elsewhere.gameObject = engine::FsmOwnerDefault::Specify(GameObject::Create("Plain"));
    // The state moves on through the finished event, which is how the test sees that the action on
    // the plain object did not hold it up.
    act->AddTransition(engine::Fsm::kFinished, "Other");
    world.Step();
    EXPECT_EQ(shown->text(), "after");
    EXPECT_TRUE(world.log().Contains(LogLevel::Info, "text of Label was: before"));
    EXPECT_EQ(machine->fsm().activeStateName(), "Other");
}

TEST_F(TextActionsTest, SetRtlTextFindsTheComponentOnAnActiveChildAndWarnsWithoutOne) {
    auto hidden = GameObject::Create("Hidden");
    hidden->transform().SetParent(&label->transform());
    hidden->AddComponent<engine::RtlText>();
    // The hidden child does have a right-to-left text, so the warning below shows that inactive
    // children are passed over.
    hidden->SetActive(false);
    auto& action = act->AddAction<brenloch::SetRtlTextAction>();
    action.text = std::string("שלום");
    // Updating in every frame makes the action search again after its first miss, so it finds the
    // child that is added later.
    action.everyFrame = true;
    world.Step();
    EXPECT_TRUE(world.log().Contains(LogLevel::Warning, "no right-to-left text on Label"));

    auto child = GameObject::Create("Child");
    child->transform().SetParent(&label->transform());
    auto shown = child->AddComponent<engine::RtlText>();
    world.Step();
    EXPECT_EQ(shown->text(), "שלום") << "kept as given";
}

TEST_F(TextActionsTest, InputFieldTextRestoresTheFieldOnExitAlsoAfterEveryFrameUpdates) {
    auto field = label->AddComponent<engine::TMP_InputField>();
    field->SetText("saved");
    auto& action = act->AddAction<brenloch::InputFieldTextAction>();
    action.text = words;
    action.resetOnExit = true;
    action.everyFrame = true;
    words.SetValue("typed");
    // The field is written in three frames, first with "typed" and then with "changed". Getting
    // "saved" back means the old text was taken once on entry; taking it again at each update
    // would bring back "typed".
    world.Step(2);
    words.SetValue("changed");
    world.Step();
    EXPECT_EQ(field->text(), "changed");
    // The event leaves the state at once, and the field is checked with no world step in between,
    // so the restoring has to happen in the exit itself.
    machine->fsm().Event("leave");
    EXPECT_EQ(field->text(), "saved");
}

TEST_F(TextActionsTest, InputFieldTextWithoutAFieldFinishesAndLeavesOthersAlone) {
    auto& action = act->AddAction<brenloch::InputFieldTextAction>();
    // An action that updates in every frame would normally keep its state running; with no input
    // field it has to finish all the same.
    action.everyFrame = true;
    act->AddTransition(engine::Fsm::kFinished, "Other");
    world.Step(2);
    EXPECT_EQ(machine->fsm().activeStateName(), "Other");
    EXPECT_TRUE(world.log().Contains(LogLevel::Warning, "missing component TMP_InputField on Label"));
}

TEST_F(TextActionsTest, InputLineCountCountsTheLaidOutLinesAndSkipsAnUnsetStore) {
    auto field = label->AddComponent<engine::TMP_InputField>();
    auto shown = GameObject::Create("Shown")->AddComponent<engine::TextMeshProUGUI>();
    // The lines are counted as laid out, so the field needs a text component to lay them out in.
    // The two line breaks in the text below make three lines.
    field->SetTextComponent(shown);
    field->SetText("one\ntwo\nthree");
    machine->fsm().variables().Add("lines", engine::FsmKind::Int);
    const engine::FsmInt lines = machine->fsm().variables().GetFsmInt("lines");
    auto& count = act->AddAction<brenloch::GetInputLineCountAction>();
    count.inputObject = label;
    count.lineCount = lines;
    auto& unset = act->AddAction<brenloch::GetInputLineCountAction>();
    // The object has no input field, but with no variable to store into the action gives up
    // quietly and logs no error about it.
    unset.inputObject = GameObject::Create("Plain");
    world.Step();
    EXPECT_EQ(lines.Value(), 3);
    EXPECT_FALSE(world.log().Contains(LogLevel::Error, "Plain"));
}

TEST_F(TextActionsTest, SetTextByTypeNamePrefersTheNamedTypesThenTheLegacyTextThenAnyTextMember) {
    engine::RegisterType<RefreshingRtlLabel>("TextTestRefreshingRtlLabel");
    engine::RegisterType<NumberedPlate>("TextTestNumberedPlate");
    engine::RegisterType<ScoreBoard>("TextTestScoreBoard");
    auto rtlTarget = GameObject::Create("Rtl");
    auto rtl = rtlTarget->AddComponent<RefreshingRtlLabel>();
    auto meshTarget = GameObject::Create("Mesh");
    // The legacy text is added before the text-mesh one, so simply taking the first component
    // would pick the wrong one.
    auto legacyBesideMesh = meshTarget->AddComponent<engine::Text>();
    auto mesh = meshTarget->AddComponent<engine::TextMeshProUGUI>();
    auto legacyTarget = GameObject::Create("Legacy");
    // Here too the component that should lose comes first, so the order of adding cannot explain
    // the result.
    auto boardBesideLegacy = legacyTarget->AddComponent<ScoreBoard>();
    auto legacy = legacyTarget->AddComponent<engine::Text>();
    auto memberTarget = GameObject::Create("Member");
    // The plate comes before the board and offers a text member of the wrong type. The search has
    // to go on past it to the board instead of stopping there.
    auto plate = memberTarget->AddComponent<NumberedPlate>();
    auto board = memberTarget->AddComponent<ScoreBoard>();
    words.SetValue("hello");
    // All four actions share one state, so the single step below runs them together, each on its
    // own target.
    for (const Ref<GameObject>& target : {rtlTarget, meshTarget, legacyTarget, memberTarget}) {
        auto& action = act->AddAction<brenloch::SetTextByTypeNameAction>();
        action.gameObject = engine::FsmOwnerDefault::Specify(engine::FsmGameObject(target));
        action.text = words;
    }
    auto& withoutTarget = act->AddAction<brenloch::SetTextByTypeNameAction>();
    withoutTarget.gameObject = engine::FsmOwnerDefault::Specify(engine::FsmGameObject());
    world.Step();
    EXPECT_TRUE(withoutTarget.finished());

    EXPECT_EQ(rtl->text(), "hello");
    // One write has to call each refresh method exactly once.
    EXPECT_EQ(rtl->refreshes, 1) << "refresh methods are found ignoring case";
    EXPECT_EQ(rtl->dirtied, 1);
    EXPECT_EQ(mesh->text(), "hello") << "a text-mesh text is a named type";
    EXPECT_EQ(legacyBesideMesh->text(), "");
    EXPECT_EQ(legacy->text(), "hello");
    EXPECT_EQ(boardBesideLegacy->caption, "") << "the legacy Text comes before other members";
    EXPECT_EQ(plate->text, 7) << "a word does not fit a number member";
    EXPECT_EQ(board->caption, "hello");
}

}  // namespace
