/*
 * Exercises the components that work beside the code editor: line access, block parsing, gutter
 * markers, markup rewriting and height following. The fixture puts a field, an editor, the access
 * component and the parser on one object. Tests add what else they need, step the world once and
 * then write to the field. Colouring is checked on three levels: the markup in the label, the text
 * the player sees, and the field's own text, which must stay as typed.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/object/GameObject.h"
#include "platform/text/TextMeshProUGUI.h"
#include "platform/ui/canvas/RectTransform.h"
#include "platform/ui/controls/TMP_InputField.h"
#include "src/coding/editor/CodeBlockParser.h"
#include "src/coding/editor/CodeEditor.h"
#include "src/coding/editor/CodeEditorAccess.h"
#include "src/coding/editor/EditorMarkup.h"
#include "src/coding/editor/HeightFollower.h"
#include "src/coding/editor/LineNumberMarkers.h"
#include "src/coding/editor/MarkupRewriter.h"
#include "tests/support/EngineWorld.h"
#include "tests/support/ShownText.h"

using testing::ElementsAre;

namespace {

// One multi-line field with the companions that work on it, started.
class EditorCompanionsTest : public testing::Test {
protected:
    // Does not step the world. Each test does so itself, after it has added its further
    // components, so that they all start in the same frame.
    EditorCompanionsTest() : object(engine::GameObject::Create("Editor")) {
        field = object->AddComponent<engine::TMP_InputField>();
        field->SetLineType(engine::InputFieldLineType::MultiLineNewline);
        field->SetTextComponent(engine::GameObject::Create("Label")->AddComponent<engine::TextMeshProUGUI>());
        object->AddComponent<brenloch::CodeEditor>()->inputField = field;
        access = object->AddComponent<brenloch::CodeEditorAccess>();
        parser = object->AddComponent<brenloch::CodeBlockParser>();
    }

    brenloch::test::EngineWorld world;
    engine::Ref<engine::GameObject> object;
    engine::Ref<engine::TMP_InputField> field;
    engine::Ref<brenloch::CodeEditorAccess> access;
    engine::Ref<brenloch::CodeBlockParser> parser;
};

TEST_F(EditorCompanionsTest, AccessForwardsTheEditorsLineOperations) {
    world.Step();
    field->SetText("say hi\nstep 2");

    EXPECT_EQ(access->LineCount(), 2);
    EXPECT_EQ(access->GetLine(1), "step 2");
    EXPECT_EQ(access->GetLine(2), "");
    access->SetLine(3, "x");
    EXPECT_EQ(field->text(), "say hi\nstep 2\n\nx");
    field->SetCaretPosition(0);
    access->InsertAtCaret("a\n");
    EXPECT_EQ(field->text(), "a\nsay hi\nstep 2\n\nx");
    EXPECT_EQ(access->CurrentLineIndex(), 1);
}

TEST(CodeEditorAccessAlone, WithoutAnEditorReadsOneEmptyLine) {
    brenloch::test::EngineWorld world;
    auto access = engine::GameObject::Create("Lonely")->AddComponent<brenloch::CodeEditorAccess>();
    world.Step();

    access->SetLine(0, "ignored");
    access->InsertAtCaret("ignored");
    EXPECT_EQ(access->LineCount(), 1);
    EXPECT_EQ(access->GetLine(0), "");
    EXPECT_EQ(access->CurrentLineIndex(), 0);
}

// One parser case: the text and the blocks expected from it, each with the number from its header
// and its body lines without indentation. An empty list means that no block is found.
struct Blocks {
    const char* name;
    const char* text;
    std::vector<brenloch::CodeLine> blocks;
};

void PrintTo(const Blocks& row, std::ostream* out) {
    *out << row.name;
}

class CodeBlockParserTest : public EditorCompanionsTest, public testing::WithParamInterface<Blocks> {};

TEST_P(CodeBlockParserTest, ReadsNumberedBlocksByIndentation) {
    world.Step();
    field->SetText(GetParam().text);

    const std::vector<brenloch::CodeLine> blocks = parser->ParseBlocks();

    // The loop reads both lists with the same index, so different sizes must stop the test first.
    ASSERT_EQ(blocks.size(), GetParam().blocks.size());
    for (std::size_t at = 0; at < blocks.size(); ++at) {
        EXPECT_EQ(blocks[at].number, GetParam().blocks[at].number) << at;
        EXPECT_EQ(blocks[at].lines, GetParam().blocks[at].lines) << at;
    }
}

const Blocks kBlocks[] = {
    {"HeaderAtColumnZeroTakesEveryLine", "repeat 2 times:\nsay a\n  say b", {{2, {"say a", "say b"}}}},
    {"BlankLinesNeitherEndNorExtend", "repeat 3 times:\n    a\n\n   \n    b", {{3, {"a", "b"}}}},
    {"ALessIndentedLineEndsTheBlock", "    repeat 2 times:\n      a\n  b\n      c", {{2, {"a"}}}},
    {"AnIndentAsDeepAsTheHeaderJoins", "  repeat 2 times:\n  a", {{2, {"a"}}}},
    {"CaseIgnoredAndTwoBlocks", "REPEAT 4 TIMES:\n a\nrepeat 5 times :\n b", {{4, {"a"}}, {5, {"b"}}}},
    {"TextBeforeAnyHeaderIsNoBlock", "say hi\n  a", {}},
    {"DigitRunsAreBounded", "repeat 1234567890 times:\n a", {}},
    {"AWideIndentCountsCodePoints", "\xC2\xA0repeat 2 times:\n\xC2\xA0 a", {{2, {"a"}}}},
};

// The case name becomes part of the test name, so it has to be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Texts, CodeBlockParserTest, testing::ValuesIn(kBlocks),
                         [](const auto& info) { return std::string(info.param.name); });

// Each body line is logged as an entry of its own, with the prefix in front and the indentation
// removed.
TEST_F(EditorCompanionsTest, LogBlocksLogsEveryBodyLine) {
    world.Step();
    field->SetText("repeat 2 times:\n  say a\n  say b");

    parser->LogBlocks();

    const std::string prefix(brenloch::editor::BlockLogPrefix);
    EXPECT_TRUE(world.log().Contains(engine::LogLevel::Info, prefix + "say a"));
    EXPECT_TRUE(world.log().Contains(engine::LogLevel::Info, prefix + "say b"));
}

TEST_F(EditorCompanionsTest, LineNumberMarkersNumberAndMarkTheShownTextOnly) {
    auto markers = object->AddComponent<brenloch::LineNumberMarkers>();
    // The gutter is assigned before the first frame, and after that frame it already shows the
    // single line of the empty text.
    markers->lineNumbersText = engine::GameObject::Create("Gutter")->AddComponent<engine::TextMeshProUGUI>();
    world.Step();
    EXPECT_EQ(markers->lineNumbersText->text(), "1\n");

    field->SetText("computed(x)\njump\n");

    // Both line feeds count, so the empty line behind the last one gets the number 3.
    EXPECT_EQ(markers->lineNumbersText->text(), "1\n2\n3\n");
    EXPECT_EQ(field->textComponent()->text(), std::string(brenloch::editor::ExprKeywordMarkup) + "d" +
                                                  std::string(brenloch::editor::OpenBracketMarkup) + "x" +
                                                  std::string(brenloch::editor::CloseBracketMarkup) + "\n" +
                                                  std::string(brenloch::editor::CallKeywordMarkup) + "\n")
        << "a keyword inside a longer word is marked too";
    EXPECT_EQ(brenloch::test::ShownText(*field->textComponent()), "computed(x)\njump\n")
        << "the player sees the program coloured, not the markup";
    // Indexes 0 to 6 are "compute" and index 7 is the "d", the first character behind the marked
    // part.
    const auto& shown = field->textComponent()->textInfo().characterInfo;
    EXPECT_NE(shown[0].color, field->textComponent()->color()) << "compute is coloured";
    EXPECT_EQ(shown[7].color, field->textComponent()->color()) << "the rest of the word is not";
    EXPECT_EQ(field->text(), "computed(x)\njump\n");
}

TEST_F(EditorCompanionsTest, MarkupRewriterDropsTypedTagsAndColoursCallWords) {
    object->AddComponent<brenloch::MarkupRewriter>();
    world.Step();
    struct Row {
        const char* text;
        const char* markup;
        const char* shown;
    };
    // Unlike the line number markers, this component colours whole words only, so "computer" stays
    // plain. Something that reads as a tag, such as "<b>", disappears from the label, while a "<"
    // with a space behind it stays.
    const Row rows[] = {
        {"say <b>hi</b>", "say hi", "say hi"},
        {"compute 1+2", "<color=#C586C0>compute</color> 1+2", "compute 1+2"},
        {"robot.jump() computer", "robot.<color=#C586C0>jump</color>() computer", "robot.jump() computer"},
        {"a < b", "a < b", "a < b"},
        {"", "", ""},
    };
    for (const Row& row : rows) {
        field->SetText(row.text);
        EXPECT_EQ(field->textComponent()->text(), row.markup) << row.text;
        EXPECT_EQ(brenloch::test::ShownText(*field->textComponent()), row.shown) << row.text;
        // The rewriting goes to the label alone; the field keeps the typed text, tags included.
        EXPECT_EQ(field->text(), row.text);
    }
}

// Source, target and follower sit on three separate objects, so the follower can only reach the
// rectangles through its two references. The height is copied again in a later frame when the
// source changes, from 240 to 480, while the target's width stays at 40.
TEST(HeightFollowerTest, TheTargetTakesTheSourcesHeightKeepingItsWidth) {
    brenloch::test::EngineWorld world;
    auto source = engine::GameObject::Create("Text");
    engine::RectTransform& sourceRect = engine::RectTransform::Require(*source);
    sourceRect.SetSizeDelta({300.0f, 240.0f});
    auto target = engine::GameObject::Create("Gutter");
    engine::RectTransform& targetRect = engine::RectTransform::Require(*target);
    targetRect.SetSizeDelta({40.0f, 10.0f});
    auto follower = engine::GameObject::Create("Follower")->AddComponent<brenloch::HeightFollower>();
    follower->source = engine::Ref<engine::RectTransform>(&sourceRect);
    follower->target = engine::Ref<engine::RectTransform>(&targetRect);

    world.Step();
    EXPECT_FLOAT_EQ(targetRect.rect().height, 240.0f);
    sourceRect.SetSizeDelta({300.0f, 480.0f});
    world.Step();
    EXPECT_FLOAT_EQ(targetRect.rect().height, 480.0f);
    EXPECT_FLOAT_EQ(targetRect.rect().width, 40.0f);

    // Without a source the follower leaves the target alone, so the last height of 480 remains.
    follower->source = nullptr;
    world.Step();
    EXPECT_FLOAT_EQ(targetRect.rect().height, 480.0f);
}

}  // namespace
