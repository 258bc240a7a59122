/*
 * Answers for the argument keyword and judges a whole constant line through StatementForms.
 */
#include "src/coding/checker/ConstantLineHandler.h"

#include "src/coding/language/CodingLanguage.h"
#include "src/coding/checker/StatementForms.h"
#include "src/coding/language/TextRules.h"

namespace brenloch {

namespace lang = language;

std::string_view ConstantLineHandler::Keyword() const {
    return lang::ArgKeyword;
}

FormVerdict ConstantLineHandler::Judge(std::string_view trimmed) const {
    return StatementForms::ConstantLine(trimmed);
}

// The verdict is not looked at, so every failing form gets the same message.
std::string ConstantLineHandler::MessageFor(const FormVerdict&) const {
    return std::string(lang::ConstantLineMessage);
}

}  // namespace brenloch
