#include "src/foundation/save/store/LevelCheckText.h"

#include <stdexcept>

#include "src/foundation/save/store/CheckTextRule.h"

namespace brenloch {

LevelCheckText::LevelCheckText(Templates templates) : templates_(std::move(templates)) {}

std::string LevelCheckText::Build(int level, std::string_view digits) const {
    if (level < CheckTextRule::kFirstLevel || level > CheckTextRule::kLastLevel) {
        throw std::invalid_argument("check text: level " + std::to_string(level) + " is outside 1 to 8");
    }
    return CheckTextRule::Apply(templates_[static_cast<std::size_t>(level - 1)], level, digits);
}

}  // namespace brenloch
