/*
 * Keeps one index as the selection and repaints the entries from it. Awake ties each button to its
 * own index, a click goes through Select, and SetVisibleCount resets both the shown buttons and
 * the selection.
 */
#include "src/ui/account/screens/TabSelector.h"

#include <algorithm>

#include "platform/core/reflect/TypeBuilder.h"

namespace brenloch {

void TabSelector::Reflect(engine::TypeBuilder<TabSelector>& type) {
    type.Field("entries", &TabSelector::entries)
        .Field("selectedColor", &TabSelector::selectedColor)
        .Field("normalColor", &TabSelector::normalColor)
        .Method("Select", &TabSelector::Select);
}
ENGINE_REFLECTION(TabSelector);

void TabSelector::Awake() {
    // i is captured by value, so each listener keeps the index of its own entry after the loop has
    // moved on.
    for (std::size_t i = 0; i < entries.size(); ++i)
        clicks_.AddClick(entries[i].button, {*this, [this, i] { Select(static_cast<int>(i)); }});
}

void TabSelector::OnDestroy() {
    clicks_.RemoveAll();
}

void TabSelector::Select(int index) {
    selectedIndex_ = index;
    for (std::size_t j = 0; j < entries.size(); ++j) {
        // With -1 no entry matches, so the indicators go off and the graphics take normalColor.
        const bool selected = static_cast<int>(j) == index;
        if (entries[j].indicator != nullptr)
            entries[j].indicator->SetActive(selected);
        if (entries[j].graphic != nullptr)
            entries[j].graphic->SetColor(selected ? selectedColor : normalColor);
    }
}

void TabSelector::SetVisibleCount(int n) {
    // With 3 entries, 5 becomes 3 and -2 becomes 0; the latter hides the buttons and selects -1.
    visibleCount_ = std::clamp(n, 0, static_cast<int>(entries.size()));
    for (std::size_t j = 0; j < entries.size(); ++j) {
        if (entries[j].button != nullptr)
            entries[j].button->gameObject().SetActive(static_cast<int>(j) < visibleCount_);
    }
    Select(visibleCount_ < 1 ? -1 : 0);
}

}  // namespace brenloch
