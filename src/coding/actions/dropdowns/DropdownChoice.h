#pragma once

#include <string>

namespace engine {
class DropdownBase;
}  // namespace engine

namespace brenloch {

// What the dropdown actions read of a dropdown's choice.
class DropdownChoice {
public:
    // The text of the option at the dropdown's value; empty when the value is outside the options.
    static std::string SelectedText(const engine::DropdownBase& dropdown);
};

}  // namespace brenloch
