#pragma once

#include <array>
#include <string>
#include <string_view>

#include "src/foundation/settings/GameSettings.h"

namespace brenloch {

// The check texts of level uploads, built from the installation's template of each level.
class LevelCheckText {
public:
    using Templates = std::array<std::string, GameSettings::kCheckTemplateCount>;

    explicit LevelCheckText(Templates templates);

    // Throws std::invalid_argument for a bad level, template or digits text.
    std::string Build(int level, std::string_view digits) const;

private:
    Templates templates_;
};

}  // namespace brenloch
