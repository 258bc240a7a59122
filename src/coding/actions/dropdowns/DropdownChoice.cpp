/*
 * Turns a dropdown's numeric value into the text of its option.
 */
#include "src/coding/actions/dropdowns/DropdownChoice.h"

#include "platform/ui/controls/DropdownBase.h"

namespace brenloch {

std::string DropdownChoice::SelectedText(const engine::DropdownBase& dropdown) {
    const int value = dropdown.value();
    const auto& options = dropdown.options();
    // With three options, 0 to 2 pass; -1 and 3 do not.
    if (value < 0 || value >= static_cast<int>(options.size()))
        return {};
    return options[static_cast<std::size_t>(value)].text;
}

}  // namespace brenloch
