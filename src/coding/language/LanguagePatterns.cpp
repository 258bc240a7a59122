#include "src/coding/language/LanguagePatterns.h"

#include <array>
#include <memory>

#include "src/coding/language/CodingLanguage.h"

namespace brenloch {
namespace {

namespace lang = language;

// In the order of LanguagePatterns::Id.
constexpr std::array<std::string_view, 16> PatternTexts = {
    lang::HeaderPattern,
    lang::ValidatorHeaderPattern,
    lang::HeaderCountPattern,
    lang::BadCountPattern,
    lang::ArithmeticPattern,
    lang::EvaluatorPattern,
    lang::NamePattern,
    lang::ExprCheckPattern,
    lang::ExprExcludePattern,
    lang::ComputeGuardPattern,
    lang::ExprMisusePattern,
    lang::ValueMisusePattern,
    lang::TextMisusePattern,
    lang::CountMisusePattern,
    lang::CountMisuseNamePattern,
    R"(^\p{Nd})",  // a decimal digit of any script, at the start of the text
};

}  // namespace

const engine::Regex& LanguagePatterns::Get(Id id) {
    static const auto compiled = [] {
        std::array<std::unique_ptr<engine::Regex>, PatternTexts.size()> patterns;
        for (std::size_t i = 0; i < PatternTexts.size(); ++i) {
            patterns[i] = std::make_unique<engine::Regex>(PatternTexts[i]);
        }
        return patterns;
    }();
    return *compiled[static_cast<std::size_t>(id)];
}

}  // namespace brenloch
