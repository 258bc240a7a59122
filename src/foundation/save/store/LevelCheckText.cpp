/*
 * Chooses the level's template and lets CheckTextRule write the digits into it.
 */
#include "src/foundation/save/store/LevelCheckText.h"

#include "src/foundation/save/store/CheckTextRule.h"

namespace brenloch {

LevelCheckText::LevelCheckText(Templates templates) : templates_(std::move(templates)) {}

std::string LevelCheckText::Build(int level, std::string_view digits) const {
    // Must come before the array access: level 0 would turn into a huge index.
    CheckTextRule::RequireLevel(level);
    return CheckTextRule::Apply(templates_[static_cast<std::size_t>(level - 1)], level, digits);
}

}  // namespace brenloch
