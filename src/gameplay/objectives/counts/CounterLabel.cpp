/*
 * Joins the two numbers with the separator, so a count of 2 and a total of 5 read "2 / 5".
 */
#include "src/gameplay/objectives/counts/CounterLabel.h"

#include <string>

#include "platform/ui/canvas/Text.h"

namespace brenloch {

void CounterLabel::Show(const engine::Ref<engine::Text>& label, int count, int total) {
    if (label != nullptr)
        label->SetText(std::to_string(count) + std::string(kSeparator) + std::to_string(total));
}

}  // namespace brenloch
