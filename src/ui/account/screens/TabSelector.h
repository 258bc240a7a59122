#pragma once

#include <vector>

#include "platform/core/math/Color.h"
#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/reflect/Reflected.h"
#include "src/ui/account/screens/TabEntry.h"
#include "src/ui/widgets/ListenerSet.h"

namespace brenloch {

// A row of choices of which one (or none, -1) is selected; only the first visible-count are shown.
class TabSelector : public engine::MonoBehaviour {
public:
    ENGINE_REFLECTED(TabSelector);

    void Awake() override;
    void OnDestroy() override;

    void Select(int index);
    // Shows the first n entries and selects the first of them (none when n < 1).
    void SetVisibleCount(int n);

    int selectedIndex() const { return selectedIndex_; }
    void SetSelectedIndex(int index) { selectedIndex_ = index; }
    int visibleCount() const { return visibleCount_; }

    std::vector<TabEntry> entries;
    engine::Color selectedColor{0.0f, 0.0f, 0.0f, 1.0f};
    engine::Color normalColor{1.0f, 1.0f, 1.0f, 1.0f};

private:
    // The entries' clicks, taken off the buttons with the selector.
    ListenerSet clicks_;
    int selectedIndex_ = -1;
    int visibleCount_ = 0;
};

}  // namespace brenloch
