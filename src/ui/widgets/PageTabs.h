#pragma once

#include <vector>

#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"
#include "platform/input/actions/InputActionProperty.h"
#include "src/ui/widgets/ListenerSet.h"
#include "src/ui/widgets/PageTab.h"

namespace engine {
class Button;
class Sprite;
class Text;
}  // namespace engine

namespace brenloch {

// Shows one window of a set of pages at a time, chosen by the pages' toggles, by a previous and a next
// button and by a previous and a next input action, and names the current page and its neighbours. The
// buttons and actions work only while the owner window is open. What it attaches on enable it removes on
// disable, so a window that is closed and opened again does not turn the page twice per click.
class PageTabs : public engine::MonoBehaviour {
public:
    ENGINE_REFLECTED(PageTabs);

    void OnEnable() override;
    void OnDisable() override;

    // Clamps the index to the pages, turns the page's toggle on (which shows its window) and writes the
    // three titles.
    void Select();
    // With the click sound, while the owner is open.
    void Next();
    void Previous();
    // None outside the pages.
    const PageTab* Current() const;
    const PageTab* NextPage() const;
    const PageTab* PreviousPage() const;
    // On a touch platform the buttons show their touch sprites.
    void ApplyPlatformSprites();

    int index() const { return index_; }
    void SetIndex(int index) { index_ = index; }

    engine::Ref<UiWindow> ownerWindow;
    engine::InputActionProperty previousAction;
    engine::InputActionProperty nextAction;
    engine::Ref<engine::Button> nextButton;
    engine::Ref<engine::Button> previousButton;
    engine::Ref<engine::Sprite> previousTouchSprite;
    engine::Ref<engine::Sprite> nextTouchSprite;
    std::vector<PageTab> pages;
    engine::Ref<engine::Text> nextTitleLabel;
    engine::Ref<engine::Text> titleLabel;
    engine::Ref<engine::Text> previousTitleLabel;

private:
    const PageTab* PageAt(int at) const;
    bool OwnerOpen() const;
    // Moves by step and selects, while the owner is open; true when it moved.
    bool Turn(int step);
    void ListenToAction(const engine::InputActionProperty& property, int step);
    void ListenToToggle(int page);

    int index_ = 0;
    ListenerSet listeners_;
};

}  // namespace brenloch
