// Feeds any bytes to both checkers and to the expression evaluator: none of them may crash, leak,
// hang or throw, whatever the player types.
#include <spdlog/spdlog.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

#include "src/coding/checker/ArgLineValidator.h"
#include "src/coding/checker/BlockLineValidator.h"
#include "src/coding/checker/BlockValidator.h"
#include "src/coding/checker/CallLineValidator.h"
#include "src/coding/checker/CodeChecker.h"
#include "src/coding/checker/CountLineValidator.h"
#include "src/coding/checker/ExprLineValidator.h"
#include "src/coding/language/ExpressionEvaluator.h"
#include "src/coding/checker/TextLineValidator.h"
#include "src/coding/checker/ValueLineValidator.h"
#include "platform/core/app/Debug.h"

namespace {

brenloch::CodeChecker MakeChecker() {
    using namespace brenloch;
    auto value = std::make_shared<ValueLineValidator>();
    auto expr = std::make_shared<ExprLineValidator>();
    auto call = std::make_shared<CallLineValidator>();
    CodeChecker checker;
    checker.SetValidators({std::make_shared<ArgLineValidator>(), call, expr,
                           std::make_shared<CountLineValidator>(), std::make_shared<BlockLineValidator>(),
                           value, std::make_shared<TextLineValidator>()});
    checker.SetObjects({{"robot", {value, expr, call}}, {"frog", {value}}});
    return checker;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // The checkers log every program; the console would only slow the run down.
    engine::Debug::Log("fuzzing the code checkers");
    spdlog::get("engine")->set_level(spdlog::level::off);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);

    static brenloch::CodeChecker checker = MakeChecker();
    checker.SetCode(text);
    checker.Check(true);
    checker.Check(false);

    brenloch::BlockValidator validator;
    validator.ValidateText(text, true);
    validator.ValidateText(text, false);

    double value = 0;
    std::string error;
    brenloch::ExpressionEvaluator::IsExpression(text);
    brenloch::ExpressionEvaluator::TryEvaluate(text, value, error);
    if (size >= sizeof(double)) {
        std::memcpy(&value, data, sizeof(double));
        brenloch::ExpressionEvaluator::FormatResult(value);
    }
    return 0;
}
