/*
 * Builds the default configuration for both checkers: new validators and handlers on each call,
 * and name lists copied from the language constants. MakeCodeChecker joins the parts: it creates
 * the validators once, builds an object entry from those that the object's members name, and hands
 * both lists to a new checker, so the entries and the checker share the same validator objects.
 */
#include "src/coding/checker/DefaultCheckerSet.h"

#include <algorithm>
#include <iterator>

#include "src/coding/checker/handlers/BlockHeaderHandler.h"
#include "src/coding/checker/handlers/CallStatementHandler.h"
#include "src/coding/checker/handlers/ConstantLineHandler.h"
#include "src/coding/checker/handlers/CountStatementHandler.h"
#include "src/coding/checker/handlers/ExprStatementHandler.h"
#include "src/coding/checker/handlers/TextStatementHandler.h"
#include "src/coding/checker/handlers/ValueStatementHandler.h"
#include "src/coding/checker/validators/ArgLineValidator.h"
#include "src/coding/checker/validators/BlockLineValidator.h"
#include "src/coding/checker/validators/CallLineValidator.h"
#include "src/coding/checker/validators/CountLineValidator.h"
#include "src/coding/checker/validators/ExprLineValidator.h"
#include "src/coding/checker/validators/TextLineValidator.h"
#include "src/coding/checker/validators/ValueLineValidator.h"
#include "src/coding/language/CodingLanguage.h"

namespace brenloch {
namespace {

namespace lang = language;

// Builds a string from each element, so the result owns its text and does not depend on the range
// afterwards.
template <typename Range>
std::vector<std::string> ToStrings(const Range& texts) {
    return std::vector<std::string>(texts.begin(), texts.end());
}

// The validators whose names the members list, in the order of the validators.
std::vector<std::shared_ptr<LineValidator>> ValidatorsNamed(
    const std::vector<std::shared_ptr<LineValidator>>& validators, const std::vector<std::string>& members) {
    std::vector<std::shared_ptr<LineValidator>> named;
    // The loop runs over the validators, so a member that matches no validator's name is dropped
    // without notice and a repeated member adds no second copy. Each pointer is used unchecked, so
    // the list must hold no empty entries.
    std::copy_if(validators.begin(), validators.end(), std::back_inserter(named),
                 [&](const std::shared_ptr<LineValidator>& validator) {
                     return std::find(members.begin(), members.end(), validator->Name()) != members.end();
                 });
    return named;
}

}  // namespace

// The order decides ties: CodeChecker lets the last accepting validator win, so when two accept
// the same statement, the one further down this list is chosen.
std::vector<std::shared_ptr<LineValidator>> DefaultCheckerSet::LineValidators() {
    return {std::make_shared<ArgLineValidator>(),   std::make_shared<CallLineValidator>(),
            std::make_shared<ExprLineValidator>(),  std::make_shared<CountLineValidator>(),
            std::make_shared<BlockLineValidator>(), std::make_shared<ValueLineValidator>(),
            std::make_shared<TextLineValidator>()};
}

// Here precedence runs the other way: the first handler that can handle a statement takes it, so
// an earlier one wins over a later one.
std::vector<std::shared_ptr<StatementHandler>> DefaultCheckerSet::StatementHandlers() {
    return {std::make_shared<ExprStatementHandler>(),  std::make_shared<CallStatementHandler>(),
            std::make_shared<ValueStatementHandler>(), std::make_shared<TextStatementHandler>(),
            std::make_shared<ConstantLineHandler>(),   std::make_shared<BlockHeaderHandler>(),
            std::make_shared<CountStatementHandler>()};
}

std::vector<std::string> DefaultCheckerSet::Keywords() {
    return ToStrings(lang::ValidatorKeywords);
}

std::vector<std::string> DefaultCheckerSet::KnownObjects() {
    return ToStrings(lang::DefaultObjects);
}

std::map<std::string, std::vector<std::string>> DefaultCheckerSet::Members() {
    return {{std::string(lang::ObjectA), ToStrings(lang::ObjectAMembers)},
            {std::string(lang::ObjectB), ToStrings(lang::ObjectBMembers)},
            {std::string(lang::ObjectC), ToStrings(lang::ObjectCMembers)}};
}

CodeChecker DefaultCheckerSet::MakeCodeChecker() {
    std::vector<std::shared_ptr<LineValidator>> validators = LineValidators();
    std::vector<ObjectEntry> objects;
    for (const auto& [object, members] : Members()) {
        objects.push_back({object, ValidatorsNamed(validators, members)});
    }
    CodeChecker checker;
    // The list is moved only now, after the entries were built from it; moved earlier, it would
    // leave them without validators. The known objects need no call, since the constructor sets
    // them.
    checker.SetValidators(std::move(validators));
    checker.SetObjects(std::move(objects));
    return checker;
}

}  // namespace brenloch
