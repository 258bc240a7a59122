#include "src/coding/checker/CallStatementHandler.h"

#include "src/coding/language/CodingLanguage.h"
#include "src/coding/checker/StatementForms.h"
#include "src/coding/language/TextRules.h"

namespace brenloch {

namespace lang = language;

std::string_view CallStatementHandler::Keyword() const {
    return lang::CallHandlerName;
}

FormVerdict CallStatementHandler::Judge(std::string_view trimmed) const {
    return StatementForms::Call(trimmed, true);
}

std::string CallStatementHandler::MessageFor(const FormVerdict& verdict) const {
    switch (verdict.issue) {
        case FormIssue::NoOpen:
            return std::string(lang::CallHandlerNoOpenMessage);
        case FormIssue::NoClose:
            return std::string(lang::CallHandlerNoCloseMessage);
        case FormIssue::ArgumentsInBrackets:
            return std::string(lang::CallHandlerArgumentsMessage);
        default:
            return std::string(lang::CallHandlerForbiddenMessage);
    }
}

}  // namespace brenloch
