/*
 * Works out which program line runs after the current one, keeping open loops in loops_ as a stack
 * with the innermost at the back. OnEnter passes its inputs to Step, which pushes a loop at a
 * header and hands indented lines to AfterBodyLine, where rounds are counted down and finished
 * loops popped. The stack outlives each call, so the line returned by one step has to be the input
 * of the next.
 */
#include "src/coding/actions/commands/CodeStepAction.h"

#include <charconv>
#include <string>

#include "platform/core/reflect/TypeBuilder.h"
#include "platform/fsm/FsmFieldCodecs.h"
#include "platform/regex/Regex.h"

namespace brenloch {
namespace {

// A loop header; group 1 is its count, at most nine digits so it always fits an int.
const engine::Regex& StepLoopPattern() {
    static const engine::Regex pattern(R"((?i)^\s*repeat\s+(\d{1,9})\s+times\s*:\s*$)");
    return pattern;
}

constexpr int kBodyIndent = 4;

std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    lines.push_back(text.substr(start));
    return lines;
}

int LeadingSpaces(const std::string& line) {
    const std::size_t first = line.find_first_not_of(' ');
    return static_cast<int>(first == std::string::npos ? line.size() : first);
}

}  // namespace

void CodeStepAction::Reflect(engine::TypeBuilder<CodeStepAction>& type) {
    type.Field("code", &CodeStepAction::code)
        .Field("currentLine", &CodeStepAction::currentLine)
        .Field("nextLine", &CodeStepAction::nextLine);
}
ENGINE_REFLECTION(CodeStepAction);

void CodeStepAction::Reset() {
    code = {};
    currentLine = {};
    nextLine = {};
}

void CodeStepAction::OnEnter() {
    nextLine.SetValue(Step(code.Value(), currentLine.Value()));
    Finish();
}

int CodeStepAction::Step(const std::string& program, int current) {
    if (current <= 0)
        loops_.clear();
    if (current < 0)
        return 0;
    if (program.empty())
        return current + 1;
    const std::vector<std::string> lines = SplitLines(program);
    const int count = static_cast<int>(lines.size());
    // Past the last line the index comes back unchanged, so a finished program stays put.
    if (current >= count)
        return current;
    std::string line = lines[static_cast<std::size_t>(current)];
    while (!line.empty() && line.back() == '\r')
        line.pop_back();
    const int indent = LeadingSpaces(line);
    if (const auto header = StepLoopPattern().Capture(line, 1)) {
        int rounds = 0;
        std::from_chars(header->data(), header->data() + header->size(), rounds);
        if (rounds > 0) {
            loops_.push_back({rounds, current + 1});
            return current + 1;
        }
        // With zero rounds no loop is opened, and the lines indented at least four spaces deeper
        // than the header are passed over. An empty line has indent 0 and ends the skipping.
        int next = current + 1;
        while (next < count && LeadingSpaces(lines[static_cast<std::size_t>(next)]) >= indent + kBodyIndent)
            ++next;
        return next;
    }
    if (loops_.empty() || indent < kBodyIndent) {
        loops_.clear();
        return current + 1;
    }
    return AfterBodyLine(lines, current);
}

int CodeStepAction::AfterBodyLine(const std::vector<std::string>& lines, int current) {
    const int count = static_cast<int>(lines.size());
    // Past the end the indent is -1, less than that of any body, so the program's last line also
    // ends a round.
    const int nextIndent =
        current + 1 < count ? LeadingSpaces(lines[static_cast<std::size_t>(current + 1)]) : -1;
    while (!loops_.empty()) {
        OpenLoop& loop = loops_.back();
        const int bodyIndent = loop.firstBodyLine < count
                                   ? LeadingSpaces(lines[static_cast<std::size_t>(loop.firstBodyLine)])
                                   : kBodyIndent;
        if (nextIndent >= bodyIndent)
            break;
        if (--loop.remaining > 0)
            return loop.firstBodyLine;
        loops_.pop_back();
    }
    return current + 1;
}

}  // namespace brenloch
