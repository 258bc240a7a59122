#include "src/coding/language/LanguagePatterns.h"

#include <array>
#include <memory>

#include "src/coding/language/CodingLanguage.h"
#include "src/coding/language/TextRules.h"

namespace brenloch {
namespace {

namespace lang = language;

using ByteTest = bool (*)(char);

// What the subject of any match starts with: a literal (empty for none) and then, where `next` is
// given, a byte it accepts.
struct PatternEntry {
    std::string_view text;
    std::string_view literalStart = {};
    ByteTest next = nullptr;
};

// ASCII white space, as \s matches it without Unicode properties.
constexpr bool IsPatternSpace(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// What an arithmetic text consists of: operators, brackets, the point, digits and white space.
constexpr bool IsArithmeticByte(char c) {
    return (c >= '0' && c <= '9') || std::string_view("-+*/().").find(c) != std::string_view::npos ||
           IsPatternSpace(c);
}

constexpr bool IsNameStart(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}

// In the order of LanguagePatterns::Id.
constexpr std::array<PatternEntry, 16> Patterns = {{
    {lang::HeaderPattern, lang::BlockKeyword, &IsPatternSpace},
    {lang::ValidatorHeaderPattern, lang::BlockKeyword},
    {lang::HeaderCountPattern, lang::BlockKeyword, &IsPatternSpace},
    {lang::BadCountPattern, lang::BlockKeyword, &IsPatternSpace},
    {lang::ArithmeticPattern, {}, &IsArithmeticByte},
    {lang::EvaluatorPattern, {}, &IsArithmeticByte},
    {lang::NamePattern, {}, &IsNameStart},
    {lang::ExprCheckPattern, {}, &IsArithmeticByte},
    {lang::ExprExcludePattern},
    {lang::ComputeGuardPattern},
    {lang::ExprMisusePattern, lang::ExprKeyword, &IsNameStart},
    {lang::ValueMisusePattern, lang::ValueKeyword, &IsNameStart},
    {lang::TextMisusePattern, lang::TextKeyword, &IsNameStart},
    {lang::CountMisusePattern, lang::CountKeyword, &IsNameStart},
    {lang::CountMisuseNamePattern, lang::CountKeyword},
    {R"(^\p{Nd})"},  // a decimal digit of any script, at the start of the text
}};

bool MayMatch(const PatternEntry& entry, std::string_view text) {
    if (!TextRules::StartsWith(text, entry.literalStart)) {
        return false;
    }
    const std::size_t next = entry.literalStart.size();
    return entry.next == nullptr || (next < text.size() && entry.next(text[next]));
}

}  // namespace

const engine::Regex& LanguagePatterns::Get(Id id) {
    static const auto compiled = [] {
        std::array<std::unique_ptr<engine::Regex>, Patterns.size()> patterns;
        for (std::size_t i = 0; i < Patterns.size(); ++i) {
            patterns[i] = std::make_unique<engine::Regex>(Patterns[i].text);
        }
        return patterns;
    }();
    return *compiled[static_cast<std::size_t>(id)];
}

bool LanguagePatterns::Matches(Id id, std::string_view text) {
    return MayMatch(Patterns[static_cast<std::size_t>(id)], text) && Get(id).IsMatch(text);
}

std::optional<std::string> LanguagePatterns::Capture(Id id, std::string_view text, int group) {
    if (!MayMatch(Patterns[static_cast<std::size_t>(id)], text)) {
        return std::nullopt;
    }
    return Get(id).Capture(text, group);
}

}  // namespace brenloch
