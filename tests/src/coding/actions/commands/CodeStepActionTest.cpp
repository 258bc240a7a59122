/*
 * Moves a program cursor line by line through small indented programs and compares the lines it
 * visits. Step gets the whole text and the current line and returns the next one, while the action
 * remembers the open loops between calls. The calls must therefore go to the same action, each
 * result fed into the next call.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "src/coding/actions/commands/CodeStepAction.h"

using brenloch::CodeStepAction;

namespace {

// The starting line is not part of the visited list; the list begins with the first result of
// Step.
struct Steps {
    const char* name;
    const char* program;
    int from;
    // The lines visited, step by step, until the program's end (the line count).
    std::vector<int> visited;
};

void PrintTo(const Steps& row, std::ostream* out) {
    *out << row.name;
}

class CodeStepActionTest : public testing::TestWithParam<Steps> {};

TEST_P(CodeStepActionTest, StepsThroughTheProgram) {
    CodeStepAction action;
    const std::string program = GetParam().program;
    // One more than the number of line breaks: "a\nb\nc" gives 3, the value Step returns after the
    // last line.
    const int end = static_cast<int>(std::count(program.begin(), program.end(), '\n')) + 1;
    std::vector<int> visited;
    // The cap of 50 turns a loop that never closes into a failed comparison instead of a hang.
    for (int line = GetParam().from; line < end && visited.size() < 50;) {
        line = action.Step(program, line);
        visited.push_back(line);
    }
    EXPECT_THAT(visited, testing::ElementsAreArray(GetParam().visited));
}

const Steps kSteps[] = {
    {"PlainLinesInOrder", "a\nb\nc", 0, {1, 2, 3}},
    {"ABodyRunsItsCount", "repeat 2 times:\n    a\n    b\nc", 0, {1, 2, 1, 2, 3, 4}},
    {"ACountOfZeroSkipsTheBody", "repeat 0 times:\n    a\n        b\nc", 0, {3, 4}},
    {"NestedBodiesEndingOnOneLineCloseEveryLoop",
     "repeat 2 times:\n    repeat 2 times:\n        a",
     0,
     {1, 2, 2, 1, 2, 2, 3}},
    {"AnOuterLoopGoesOnAfterItsInnerLoop",
     "repeat 2 times:\n    repeat 2 times:\n        a\n    b\nc",
     0,
     {1, 2, 2, 3, 1, 2, 2, 3, 4, 5}},
    {"CarriageReturnsAreNoIndentation", "repeat 2 times:\r\n    a\r\nb", 0, {1, 1, 2, 3}},
    {"ACountTooLongForTheLoopPatternIsAPlainLine", "repeat 12345678901 times:\n    a", 0, {1, 2}},
    {"HeaderCaseDoesNotMatter", "REPEAT 2 TIMES:\n    a", 0, {1, 1, 2}},
};

INSTANTIATE_TEST_SUITE_P(Programs, CodeStepActionTest, testing::ValuesIn(kSteps),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CodeStepActionEdges, OddCurrentLines) {
    CodeStepAction action;
    struct Row {
        const char* program;
        int current;
        int next;
    };
    const Row rows[] = {
        {"a\nb", 2, 2},  // at the end it stays there
        {"a\nb", 7, 7},
        {"a\nb", -3, 0},  // a negative line steps to the start
        {"", 4, 5},       // no program: one line on
    };
    for (const Row& row : rows)
        EXPECT_EQ(action.Step(row.program, row.current), row.next) << row.program << " @" << row.current;
}

TEST(CodeStepActionEdges, AStepFromLineZeroForgetsTheLoopsOfAnEarlierRun) {
    CodeStepAction action;
    const std::string program = "repeat 3 times:\n    a\nb";
    action.Step(program, 0);
    EXPECT_EQ(action.Step(program, 1), 1) << "the loop goes round";

    action.Step("a\n    b", 0);

    EXPECT_EQ(action.Step("a\n    b", 1), 2) << "no loop left open from the first run";
}

}  // namespace
