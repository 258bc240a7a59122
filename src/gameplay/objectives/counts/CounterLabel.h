#pragma once

#include <string_view>

#include "platform/core/object/Ref.h"

namespace engine {
class Text;
}

namespace brenloch {

// The "count / total" text of the counting objectives' labels.
class CounterLabel {
public:
    static constexpr std::string_view kSeparator = " / ";

    // Writes the count and total into the label; without a label nothing is shown.
    static void Show(const engine::Ref<engine::Text>& label, int count, int total);
};

}  // namespace brenloch
