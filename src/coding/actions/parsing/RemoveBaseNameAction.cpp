/*
 * Reduces a name to its base and filters a list by it. BaseName derives the key; Run collects the
 * elements to keep, replaces the list's values with them and logs the key and the remaining count.
 */
#include "src/coding/actions/parsing/RemoveBaseNameAction.h"

#include <optional>
#include <vector>

#include "platform/core/app/Debug.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/fsm/Fsm.h"
#include "platform/fsm/FsmFieldCodecs.h"
#include "src/coding/actions/ArrayValues.h"
#include "src/coding/language/TextRules.h"

namespace brenloch {

namespace {

constexpr std::string_view kBaseNameLogPrefix = "RemoveBaseNameAction: base name ";
constexpr std::string_view kRemainingCountLogPrefix = "RemoveBaseNameAction: remaining ";

}  // namespace

void RemoveBaseNameAction::Reflect(engine::TypeBuilder<RemoveBaseNameAction>& type) {
    type.Field("name", &RemoveBaseNameAction::name).Field("list", &RemoveBaseNameAction::list);
}
ENGINE_REFLECTION(RemoveBaseNameAction);

void RemoveBaseNameAction::Reset() {
    name = engine::FsmString(std::string());
    list = {};
}

void RemoveBaseNameAction::OnEnter() {
    Run();
    Finish();
}

std::string RemoveBaseNameAction::BaseName(std::string_view text) {
    std::string_view name = TextRules::Trim(text);
    // Without a bracket find_first_of gives npos, and substr keeps the whole name.
    name = name.substr(0, name.find_first_of("[("));
    while (!name.empty() && name.back() >= '0' && name.back() <= '9')
        name.remove_suffix(1);
    // The second trim removes the space left before a suffix: "Lamp (2)" is cut to "Lamp " and
    // ends as "Lamp".
    return std::string(TextRules::Trim(name));
}

void RemoveBaseNameAction::Run() {
    const std::string key = BaseName(name.Value());
    std::vector<engine::FsmValue> remaining;
    for (engine::FsmValue& value : list.Values()) {
        const std::optional<std::string> text = ArrayValues::TextOf(value);
        // Elements are trimmed but not reduced to a base name, and case counts: the key "Lamp"
        // removes " Lamp " but keeps "Lamp (2)" and "lamp".
        if (!text || TextRules::Trim(*text) != key)
            remaining.push_back(std::move(value));
    }
    list.SetValues(remaining);
    // Comes after SetValues, so that it acts on the shortened list.
    list.SaveChanges();
    engine::Debug::Log(TextRules::Concat({kBaseNameLogPrefix, key}));
    engine::Debug::Log(TextRules::Concat({kRemainingCountLogPrefix, std::to_string(remaining.size())}));
}

}  // namespace brenloch
