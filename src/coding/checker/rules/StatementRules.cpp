/*
 * Builds the rule of each statement kind by pairing a form from StatementForms with the caller's
 * messages. The first message after the form is the fallback, used for an issue that the list
 * after it does not name. Rules outlive the call that builds them, so their lambdas capture plain
 * values and never the words passed by reference.
 */
#include "src/coding/checker/rules/StatementRules.h"

namespace brenloch {

StatementRule StatementRules::Expr(StatementForms::TextTest isExpression, const ArgumentWords& words) {
    return Argument(&StatementForms::Expr, isExpression, words);
}

StatementRule StatementRules::Value(StatementForms::TextTest isExpression, const ArgumentWords& words) {
    return Argument(&StatementForms::Value, isExpression, words);
}

StatementRule StatementRules::Argument(ArgumentForm form, StatementForms::TextTest isExpression,
                                       const ArgumentWords& words) {
    // The form takes two parameters but a rule's form takes only the text, so the lambda binds the
    // expression test.
    return {[form, isExpression](std::string_view t) { return form(t, isExpression); },
            words.missing,
            {{FormIssue::KeywordAlone, words.keywordAlone},
             {FormIssue::Misuse, words.misuse},
             {FormIssue::BareName, words.bareName},
             {FormIssue::NotExpression, words.notExpression}}};
}

StatementRule StatementRules::Text(const TextWords& words) {
    return {&StatementForms::Text, words.missing, {{FormIssue::Misuse, words.misuse}}};
}

StatementRule StatementRules::Call(const CallWords& words) {
    // The presence of the message is itself the switch: with one, the form is told to demand empty
    // brackets.
    bool emptyBrackets = words.argumentsInBrackets.has_value();
    StatementRule rule{[emptyBrackets](std::string_view t) { return StatementForms::Call(t, emptyBrackets); },
                       words.forbidden,
                       {{FormIssue::NoOpen, words.noOpen}, {FormIssue::NoClose, words.noClose}}};
    // Listed only when the optional holds a message, since dereferencing an empty one is
    // undefined.
    if (emptyBrackets) {
        rule.messages.emplace_back(FormIssue::ArgumentsInBrackets, *words.argumentsInBrackets);
    }
    return rule;
}

StatementRule StatementRules::Count(const CountWords& words) {
    return {&StatementForms::Count,
            words.missing,
            {{FormIssue::Variant, words.variant},
             {FormIssue::Misuse, words.misuse},
             {FormIssue::NotInteger, words.notInteger}}};
}

StatementRule StatementRules::Header(LanguagePatterns::Id shape, const HeaderWords& words) {
    // The same pattern id reaches the form on each call, while a mismatch without its own message
    // is worded by the shape message.
    return {[shape](std::string_view t) { return StatementForms::Header(t, shape); },
            words.shape,
            {{FormIssue::Continuation, words.continuation},
             {FormIssue::BadCount, words.badCount},
             {FormIssue::NotInteger, words.notInteger}}};
}

}  // namespace brenloch
