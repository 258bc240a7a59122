/*
 * Checks the typed settings that FsmVariables hands out and what they do with reads and writes. A
 * Get form binds to the variable when name and kind match, and otherwise gives a fresh setting
 * with a value of its own; a Find form gives an empty optional instead. A setting constructed on
 * its own is none: it reads a default and drops writes. Object and array variables also filter
 * what is written by the type or kind they were declared with.
 */
#include <gtest/gtest.h>

#include "platform/core/object/GameObject.h"
#include "platform/fsm/FsmVariables.h"
#include "platform/ui/canvas/Image.h"
#include "platform/ui/controls/Button.h"
#include "tests/support/EngineWorld.h"

using engine::FsmKind;
using engine::FsmValue;
using engine::FsmVariables;

namespace brenloch::test::fsm_test {
namespace {

TEST(FsmVariablesTest, GetFormsNeverGiveNoneAndFindFormsCan) {
    FsmVariables variables;
    variables.Add("flag", FsmKind::Bool).value = true;

    EXPECT_TRUE(variables.GetFsmBool("flag").Value());
    EXPECT_TRUE(variables.Find<bool>("flag").has_value());

    struct Missing {
        const char* what;
        bool none;
        bool found;
    };
    // Each row asks both forms for the same missing variable. The second row uses a name that
    // exists, but "flag" is a Bool and is asked for as an Int.
    const Missing rows[] = {
        {"a name with no variable", variables.GetFsmFloat("nothing").IsNone(),
         variables.Find<float>("nothing").has_value()},
        {"a variable of another kind", variables.GetFsmInt("flag").IsNone(),
         variables.Find<int>("flag").has_value()},
        {"an array of no variable", variables.GetFsmArray("list").IsNone(),
         variables.FindArray("list").has_value()},
    };
    for (const Missing& row : rows) {
        EXPECT_FALSE(row.none) << row.what;
        EXPECT_FALSE(row.found) << row.what;
    }
}

TEST(FsmVariablesTest, AFreshUnboundVariableReadsTheDefaultAndKeepsTheMachinesUntouched) {
    FsmVariables variables;
    variables.Add("count", FsmKind::Int).value = 4;

    // "count" is an Int, so asking for a float does not bind to it: the 9 lands in the fresh
    // setting and the machine's 4 stays.
    auto other = variables.GetFsmFloat("count");
    other.SetValue(9.0f);
    EXPECT_FLOAT_EQ(other.Value(), 9.0f) << "the fresh variable holds its own value";
    EXPECT_EQ(variables.GetFsmInt("count").Value(), 4);
    EXPECT_FALSE(variables.GetFsmArray("words").elementKind().has_value()) << "not of text kind";
    // Still only "count": the failed lookups above add no variable to the machine.
    EXPECT_EQ(variables.all().size(), 1u);
}

TEST(FsmVariablesTest, AnUnassignedSettingReadsItsKindsDefaultAndDropsWrites) {
    engine::FsmString text;
    engine::FsmQuaternion turn;
    engine::FsmArray list;

    text.SetValue("lost");
    // Dropped like the text above, so the length read below is 0 and not 3.
    list.Resize(3);

    EXPECT_TRUE(text.IsNone());
    EXPECT_EQ(text.Value(), "");
    EXPECT_EQ(turn.Value(), engine::Quaternion::identity());
    EXPECT_EQ(list.Length(), 0);
}

TEST(FsmVariablesTest, BoundSettingsShareTheVariable) {
    FsmVariables variables;
    variables.Add("name", FsmKind::String);
    auto writer = variables.GetFsmString("name");
    // Fetched separately from the writer; the two are linked only by the variable they both bind
    // to.
    auto reader = variables.GetFsmString("name");

    writer.SetValue("door");

    EXPECT_EQ(reader.Value(), "door");
    EXPECT_EQ(reader.Name(), "name");
}

TEST(FsmVariablesTest, AnObjectVariableHoldsOnlyItsType) {
    EngineWorld world;
    FsmVariables variables;
    variables.AddObject("button", "Button");
    auto object = engine::GameObject::Create("Ui");
    auto button = object->AddComponent<engine::Button>();
    auto image = object->AddComponent<engine::Image>();
    auto setting = variables.GetFsmObject("button");

    setting.SetValue(engine::Ref<engine::Object>(button.get()));
    EXPECT_EQ(setting.Value().get(), button.get());
    // An Image is not a Button. The write does not leave the earlier button in place: the variable
    // reads null afterwards.
    setting.SetValue(engine::Ref<engine::Object>(image.get()));
    EXPECT_EQ(setting.Value(), nullptr);
}

TEST(FsmVariablesTest, AnArrayKeepsOnlyValuesOfItsElementKind) {
    FsmVariables variables;
    variables.AddArray("words", FsmKind::String);
    auto words = variables.GetFsmArray("words");

    // The 3 is left out rather than blanked, which gives "a", "b". Set then ignores the bool, so
    // index 0 keeps "a", and Resize(3) fills the new last place with the String default, an empty
    // text.
    words.SetValues({FsmValue(std::string("a")), FsmValue(3), FsmValue(std::string("b"))});
    words.Set(0, FsmValue(true));
    words.Resize(3);

    ASSERT_EQ(words.Length(), 3);
    EXPECT_EQ(std::get<std::string>(words.Get(0)), "a");
    EXPECT_EQ(std::get<std::string>(words.Get(1)), "b");
    EXPECT_EQ(std::get<std::string>(words.Get(2)), "");
    EXPECT_EQ(std::get<std::string>(words.Get(7)), "") << "outside the array: the element default";
}

}  // namespace
}  // namespace brenloch::test::fsm_test
