// Feeds any bytes to both checkers and to the expression evaluator: none of them may crash, leak,
// hang or throw, whatever the player types.
#include <spdlog/spdlog.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "platform/core/app/Debug.h"
#include "src/coding/checker/BlockValidator.h"
#include "src/coding/checker/CodeChecker.h"
#include "src/coding/checker/DefaultCheckerSet.h"
#include "src/coding/language/ExpressionEvaluator.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // The checkers log every program; the console would only slow the run down.
    engine::Debug::Log("fuzzing the code checkers");
    spdlog::get("engine")->set_level(spdlog::level::off);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);

    static brenloch::CodeChecker checker = brenloch::DefaultCheckerSet::MakeCodeChecker();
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
