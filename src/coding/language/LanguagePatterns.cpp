#include "src/coding/language/LanguagePatterns.h"

#include <array>
#include <memory>

#include "src/coding/language/CodingLanguage.h"
#include "src/coding/language/TextRules.h"

namespace brenloch {
namespace {

namespace lang = language;

using ByteTest = bool (*)(char);
using TextTest = bool (*)(std::string_view);

// What the subject of any match starts with: a literal (empty for none) and then, where `next` is
// given, a byte it accepts; and, where `cannotMatch` is given, a test of texts no match is found in.
struct PatternEntry {
    std::string_view text;
    std::string_view literalStart = {};
    ByteTest next = nullptr;
    TextTest cannotMatch = nullptr;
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

constexpr bool HasNoDivision(std::string_view text) {
    return text.find('/') == std::string_view::npos;
}

// A number with at most one point and an optional leading minus, which the arithmetic test leaves
// as it stands.
constexpr bool IsLoneNumber(std::string_view text) {
    text.remove_prefix(text.starts_with('-') ? 1 : 0);
    const std::size_t point = text.find('.');
    const std::string_view digits = point == std::string_view::npos ? text : text.substr(0, point);
    const std::string_view fraction =
        point == std::string_view::npos ? std::string_view{} : text.substr(point + 1);
    const auto allDigits = [](std::string_view part) {
        return part.find_first_not_of("0123456789") == std::string_view::npos;
    };
    return !(digits.empty() && fraction.empty()) && allDigits(digits) && allDigits(fraction);
}

// Every excluded form holds one of these operators or brackets, white space, or ends in a minus.
constexpr bool HasNoExcludedPart(std::string_view text) {
    return text.find_first_of("+*/( \t\n\v\f\r") == std::string_view::npos && !text.ends_with('-');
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
    {lang::ArithmeticPattern, {}, &IsArithmeticByte, &IsLoneNumber},
    {lang::EvaluatorPattern, {}, &IsArithmeticByte},
    {lang::NamePattern, {}, &IsNameStart},
    {lang::ExprCheckPattern, {}, &IsArithmeticByte},
    {lang::ExprExcludePattern, {}, nullptr, &HasNoExcludedPart},
    {lang::ComputeGuardPattern, {}, nullptr, &HasNoDivision},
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
    if (entry.next != nullptr && (next >= text.size() || !entry.next(text[next]))) {
        return false;
    }
    return entry.cannotMatch == nullptr || !entry.cannotMatch(text);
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
