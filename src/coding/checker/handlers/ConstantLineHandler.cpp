#include "src/coding/checker/handlers/ConstantLineHandler.h"

#include "src/coding/checker/rules/StatementForms.h"
#include "src/coding/language/CodingLanguage.h"

namespace brenloch {

namespace lang = language;

// Every line routed here fails: the form only finds the constant word that routed it.
ConstantLineHandler::ConstantLineHandler()
    : StatementHandler(lang::ArgKeyword, &StatementForms::StartsWithConstantWord,
                       {&StatementForms::ConstantLine, lang::ConstantLineMessage, {}}) {}

}  // namespace brenloch
