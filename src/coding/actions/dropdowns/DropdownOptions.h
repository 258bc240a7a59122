#pragma once

#include <string>
#include <vector>

#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"

namespace engine {
class Dropdown;
class Sprite;
}  // namespace engine

namespace brenloch {

// Fills a dropdown from lists of texts and images: option i has texts[i] and images[i] (none when
// there are fewer images than texts).
class DropdownOptions : public engine::MonoBehaviour {
public:
    ENGINE_REFLECTED(DropdownOptions);

    engine::Ref<engine::Dropdown> dropdown;
    std::vector<engine::Ref<engine::Sprite>> images;
    std::vector<std::string> texts;

    // Replaces the dropdown's options with the lists' and shows the chosen one.
    void Populate();
    // Chooses the option (its listeners are told) and shows it.
    void SetValue(int index);
    int GetValue() const;
};

}  // namespace brenloch
