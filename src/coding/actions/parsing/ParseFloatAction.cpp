/*
 * Reads the first decimal number in a text and stores it as a float, together with a flag for
 * success. Both outputs are set on every run, so a failed read leaves no value from an earlier
 * one.
 */
#include "src/coding/actions/parsing/ParseFloatAction.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>
#include <optional>

#include "platform/core/app/Debug.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/fsm/Fsm.h"
#include "platform/fsm/FsmFieldCodecs.h"
#include "platform/regex/Regex.h"
#include "src/coding/actions/parsing/CodeTextPatterns.h"
#include "src/coding/language/TextRules.h"

namespace brenloch {

void ParseFloatAction::Reflect(engine::TypeBuilder<ParseFloatAction>& type) {
    type.Field("text", &ParseFloatAction::text)
        .Field("result", &ParseFloatAction::result)
        .Field("log", &ParseFloatAction::log)
        .Field("parsed", &ParseFloatAction::parsed);
}
ENGINE_REFLECTION(ParseFloatAction);

void ParseFloatAction::Reset() {
    text = {};
    result = {};
    log = false;
    parsed = false;
}

void ParseFloatAction::OnEnter() {
    Run();
    Finish();
}

void ParseFloatAction::Run() {
    const std::string subject = text.Value();
    // The pattern searches anywhere and knows no exponent: "speed 2.5 of 4" gives 2.5, and "1e5"
    // gives 1.
    const std::optional<std::string> match = CodeTextPatterns::Float().Capture(subject, 0);
    const std::optional<double> number = match ? TextRules::ParseDouble(*match) : std::nullopt;
    // The range is checked on the double, before the cast, because converting a value beyond the
    // float range is undefined. Such a number counts as not parsed and gives 0.
    parsed = number && std::abs(*number) <= std::numeric_limits<float>::max();
    const float value = parsed ? static_cast<float>(*number) : 0.0f;
    result.SetValue(value);
    if (log)
        engine::Debug::Log(fmt::format("ParseFloatAction: '{}' -> {} (parsed {})", subject, value, parsed));
}

}  // namespace brenloch
