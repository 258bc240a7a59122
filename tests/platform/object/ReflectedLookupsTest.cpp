/*
 * Exercises the lookups that go by name: types in the registry, components by type, fields and
 * methods reached from text, and text functions held in TextFixers. Four small types describe
 * their members in Reflect and are registered once for the suite; the tests then reach them
 * through TypeRegistry and ReflectedMembers. Registrations outlast the EngineWorld of a single
 * test, so a name added in one test can still be there in the next. TextFixers is shared in the
 * same way, and its fixture removes the names its tests use.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/object/GameObject.h"
#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/reflect/ReflectedMembers.h"
#include "platform/core/reflect/TextFixers.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/core/reflect/TypeRegistry.h"
#include "tests/support/EngineWorld.h"

using engine::GameObject;
using engine::ReflectedMembers;
using engine::TextFixers;
using engine::TypeRegistry;

namespace {

class Label : public engine::MonoBehaviour {
public:
    ENGINE_REFLECTED(Label);
    void Rebuild() { ++rebuilds; }
    void Say(std::string said) { text = said; }

    std::string text;
    int size = 12;
    bool bold = false;
    int rebuilds = 0;
};

class FancyLabel : public Label {
public:
    ENGINE_REFLECTED(FancyLabel);
};

// A component that is no behaviour.
class Marker : public engine::Component {
public:
    ENGINE_REFLECTED(Marker);
};

// A plain record type, neither component nor behaviour.
struct Settings {
    ENGINE_REFLECTED(Settings);
    int level = 0;
};

// The names given here are the ones lookups see: the member size answers to "fontSize". The
// counter rebuilds is not registered, so the tests read it directly.
void Label::Reflect(engine::TypeBuilder<Label>& type) {
    type.Field("text", &Label::text)
        .Field("fontSize", &Label::size)
        .Field("bold", &Label::bold)
        .Method("Rebuild", &Label::Rebuild)
        .Method("Say", &Label::Say);
}
ENGINE_REFLECTION(Label);

void FancyLabel::Reflect(engine::TypeBuilder<FancyLabel>& type) {
    // This link to Label is what the tests rely on when they call Rebuild by name on a FancyLabel
    // and when a search for Label returns one.
    type.Inherits<Label>();
}
ENGINE_REFLECTION(FancyLabel);

// Marker has no members to describe, but the reflection macro in the class declares Reflect, so an
// empty body is still needed.
void Marker::Reflect(engine::TypeBuilder<Marker>&) {}
ENGINE_REFLECTION(Marker);

void Settings::Reflect(engine::TypeBuilder<Settings>& type) {
    type.Field("level", &Settings::level);
}
ENGINE_REFLECTION(Settings);

class ReflectedLookupsTest : public testing::Test {
protected:
    // Runs once, before the first fixture is built, so the names exist whichever test comes first.
    static void SetUpTestSuite() {
        engine::RegisterType<Label>("LookupLabel");
        engine::RegisterType<FancyLabel>("LookupFancyLabel");
        engine::RegisterType<Marker>("LookupMarker");
        engine::RegisterType<Settings>("LookupSettings");
    }

    brenloch::test::EngineWorld world;
};

TEST_F(ReflectedLookupsTest, TypesByNameKnowWhetherTheyAreComponents) {
    struct Row {
        const char* name;
        bool component;
    };
    // Marker derives from Component directly, so its row shows that being a component does not
    // depend on being a MonoBehaviour.
    for (const Row& row :
         {Row{"LookupLabel", true}, Row{"LookupMarker", true}, Row{"LookupSettings", false}}) {
        const engine::TypeInfo* type = TypeRegistry::Find(row.name);
        ASSERT_NE(type, nullptr) << row.name;
        EXPECT_EQ(ReflectedMembers::IsComponentType(*type), row.component) << row.name;
    }
    EXPECT_EQ(TypeRegistry::Find("lookuplabel"), nullptr) << "type names compare exactly";
}

TEST_F(ReflectedLookupsTest, TheRegisteredTypesAreListedOnceEachByName) {
    // Marker already has the name LookupMarker from the suite setup. A second registration changes
    // the name it is listed under and keeps the first as a way to find it, so tests that look up
    // LookupMarker still work after this one.
    engine::RegisterType<Marker>("LookupMarkerRenamed");

    std::vector<std::string> names;
    for (const engine::TypeInfo* type : TypeRegistry::Registered())
        names.push_back(type->name());
    // Equal neighbours also count as sorted, so the counts below are needed to rule out
    // duplicates.
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
    EXPECT_EQ(std::count(names.begin(), names.end(), "LookupLabel"), 1);
    EXPECT_EQ(std::count(names.begin(), names.end(), "LookupMarkerRenamed"), 1);
    EXPECT_EQ(std::count(names.begin(), names.end(), "LookupMarker"), 0) << "listed under its new name";
    EXPECT_EQ(TypeRegistry::Find("LookupMarker"), &TypeRegistry::Of<Marker>())
        << "the old name still finds it";
}

TEST_F(ReflectedLookupsTest, AComponentByTypeFindsDerivedTypesAndNothingElse) {
    auto object = GameObject::Create("Sign");
    auto marker = object->AddComponent<Marker>();
    // No plain Label is added, so the search for Label can succeed only through the derived type.
    // Marker is added first, so returning simply the first component would fail.
    auto fancy = object->AddComponent<FancyLabel>();

    EXPECT_EQ(ReflectedMembers::GetComponent(*object, TypeRegistry::Of<Label>()).get(), fancy.get());
    EXPECT_EQ(ReflectedMembers::GetComponent(*object, TypeRegistry::Of<Marker>()).get(), marker.get());
    EXPECT_EQ(ReflectedMembers::GetComponent(*GameObject::Create("Bare"), TypeRegistry::Of<Label>()),
              nullptr);
}

TEST_F(ReflectedLookupsTest, FieldsAreSetFromTextByNameIgnoringCase) {
    auto label = GameObject::Create("Sign")->AddComponent<Label>();
    struct Row {
        const char* field;
        const char* text;
        bool set;
    };
    // The rows run in order on one label, so the refused ones must leave earlier values in place:
    // "30" is stored first, then "big" is refused and the size stays 30. In the same way bold
    // stays true after "1", which is not accepted as a bool.
    const Row rows[] = {
        {"TEXT", "hello", true},    {"fontsize", "30", true}, {"Bold", "true", true},
        {"fontSize", "big", false}, {"bold", "1", false},     {"colour", "red", false},
    };
    for (const Row& row : rows)
        EXPECT_EQ(ReflectedMembers::SetFromText(*label, row.field, row.text), row.set) << row.field;
    EXPECT_EQ(label->text, "hello");
    EXPECT_EQ(label->size, 30) << "a text that is no number leaves the number alone";
    EXPECT_TRUE(label->bold);
}

TEST_F(ReflectedLookupsTest, OnlyRegisteredParameterlessMethodsAreInvoked) {
    auto label = GameObject::Create("Sign")->AddComponent<FancyLabel>();

    // Four spellings give four calls, which is the count checked at the end; the refused calls
    // below must add nothing to it.
    for (const char* spelling : {"Rebuild", "rebuild", "REBUILD", "reBuilD"})
        EXPECT_TRUE(ReflectedMembers::InvokeParameterless(*label, spelling))
            << "inherited, any case: " << spelling;
    EXPECT_FALSE(ReflectedMembers::InvokeParameterless(*label, "Say")) << "takes an argument";
    EXPECT_FALSE(ReflectedMembers::InvokeParameterless(*label, "SAY"));
    EXPECT_FALSE(ReflectedMembers::InvokeParameterless(*label, "Destroy"));
    EXPECT_FALSE(ReflectedMembers::InvokeParameterless(*label, ""));
    EXPECT_FALSE(ReflectedMembers::InvokeParameterless(*label, "Rebuil"));
    EXPECT_EQ(label->rebuilds, 4);
    EXPECT_EQ(label->text, "");
}

class TextFixersTest : public testing::Test {
protected:
    // The fixers outlive a test, so each name used here is removed again; a leftover "Other" would
    // break the HasType check. Tests register only some of these names, so unregistering an absent
    // one must be harmless.
    ~TextFixersTest() override {
        TextFixers::Unregister("Shaper", "Fix");
        TextFixers::Unregister("Shaper", "Shape");
        TextFixers::Unregister("Other", "Fix");
    }
};

TEST_F(TextFixersTest, FixersAreFoundByTypeAndMethodName) {
    TextFixers::Register("Shaper", "Fix", [](const std::string& text) { return "[" + text + "]"; });

    ASSERT_NE(TextFixers::Find("Shaper", "fix"), nullptr) << "method names ignore case";
    EXPECT_EQ((*TextFixers::Find("Shaper", "FIX"))("ab"), "[ab]");
    EXPECT_EQ(TextFixers::Find("shaper", "Fix"), nullptr) << "type names compare exactly";
    EXPECT_EQ(TextFixers::Find("Shaper", "Shape"), nullptr);
    EXPECT_TRUE(TextFixers::HasType("Shaper"));
    EXPECT_FALSE(TextFixers::HasType("Other"));
}

TEST_F(TextFixersTest, ARegistrationUnderTheSameNamesReplacesTheOldFixer) {
    TextFixers::Register("Shaper", "Fix", [](const std::string&) { return std::string("old"); });
    // Method names ignore case, so "fix" lands on the entry made as "Fix", and the single
    // Unregister below empties it.
    TextFixers::Register("Shaper", "fix", [](const std::string&) { return std::string("new"); });

    EXPECT_EQ((*TextFixers::Find("Shaper", "Fix"))("x"), "new");
    TextFixers::Unregister("Shaper", "Fix");
    EXPECT_EQ(TextFixers::Find("Shaper", "Fix"), nullptr);
}

TEST_F(TextFixersTest, TheSearchGoesByTypeNameFirstThenMethodName) {
    TextFixers::Register("Other", "Fix", [](const std::string&) { return std::string("other"); });
    TextFixers::Register("Shaper", "Shape", [](const std::string&) { return std::string("shape"); });
    TextFixers::Register("Shaper", "Fix",
                         [](const std::string&) -> std::string { throw std::runtime_error("broken"); });

    // Types form the outer order and methods the inner one. "Missing" yields nothing, "Shaper"
    // yields Fix then Shape, and "Other" yields only Fix. Registration ran in a different order,
    // so the result cannot come from that.
    const auto found = TextFixers::Search({"Missing", "Shaper", "Other"}, {"Fix", "Shape"});

    std::vector<std::string> order;
    for (const TextFixers::Candidate& candidate : found)
        order.push_back(candidate.typeName + "." + candidate.methodName);
    EXPECT_THAT(order, testing::ElementsAre("Shaper.Fix", "Shaper.Shape", "Other.Fix"));
    // The first candidate is Shaper.Fix, the one that throws. Search has already returned it, so
    // searching does not run the fixers.
    EXPECT_THROW((*found.front().fixer)("x"), std::runtime_error) << "the caller handles a failing fixer";
}

}  // namespace
