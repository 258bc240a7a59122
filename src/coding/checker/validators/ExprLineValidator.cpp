/*
 * Sets up the expression statement, handing the evaluator's shape test to the shared form as the
 * judge of its argument.
 */
#include "src/coding/checker/validators/ExprLineValidator.h"

#include "src/coding/checker/rules/StatementRules.h"
#include "src/coding/language/CodingLanguage.h"
#include "src/coding/language/ExpressionEvaluator.h"

namespace brenloch {

namespace lang = language;

// The five messages follow the field order of ArgumentWords, so swapping two would still compile
// but word the wrong issue. The two in braces enclose the misused word and the argument.
ExprLineValidator::ExprLineValidator()
    : LineValidator(lang::ExprKeyword,
                    StatementForms::StartsWithAny({lang::ExprKeyword, lang::ExprKeywordSpaced}),
                    StatementRules::Expr(&ExpressionEvaluator::IsExpression,
                                         {lang::ExprAloneMessage,
                                          {lang::UnknownNamePrefix, lang::UnknownExprSuffix},
                                          lang::ExprMissingMessage,
                                          lang::ExprNameMessage,
                                          {lang::ExprBadPrefix, lang::ExprBadSuffix}})) {}

}  // namespace brenloch
