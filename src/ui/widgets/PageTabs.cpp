/*
 * Turns user input into a page index and lets the toggles drive the windows. Buttons and input
 * actions go through Turn, which changes index_ and calls Select; Select turns on the page's
 * toggle, whose listener opens the window. OnEnable attaches the toggle listeners before it calls
 * Select, so that they are there when the toggle changes. Each attachment leaves a remover in
 * listeners_, which OnDisable runs.
 */
#include "src/ui/widgets/PageTabs.h"

#include <algorithm>
#include <string>

#include "platform/core/app/Application.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/input/actions/InputAction.h"
#include "platform/input/actions/InputActionPropertyField.h"
#include "platform/ui/canvas/Image.h"
#include "platform/ui/canvas/Text.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/Toggle.h"
#include "src/foundation/audio/SoundPlayback.h"
#include "src/foundation/windows/UiWindow.h"

namespace brenloch {
namespace {

// A null page, as past either end, clears the label.
void SetTitle(const engine::Ref<engine::Text>& label, const PageTab* page) {
    if (label != nullptr)
        label->SetText(page != nullptr ? page->title : std::string());
}

void ShowTouchSprite(const engine::Ref<engine::Button>& button, const engine::Ref<engine::Sprite>& sprite) {
    if (button == nullptr || sprite == nullptr)
        return;
    if (auto image = button->GetComponent<engine::Image>())
        image->SetSprite(sprite);
}

}  // namespace

void PageTab::Reflect(engine::TypeBuilder<PageTab>& type) {
    type.Field("title", &PageTab::title).Field("window", &PageTab::window).Field("toggle", &PageTab::toggle);
}
ENGINE_REFLECTION(PageTab);

void PageTabs::Reflect(engine::TypeBuilder<PageTabs>& type) {
    type.Field("ownerWindow", &PageTabs::ownerWindow)
        .Field("previousAction", &PageTabs::previousAction)
        .Field("nextAction", &PageTabs::nextAction)
        .Field("nextButton", &PageTabs::nextButton)
        .Field("previousButton", &PageTabs::previousButton)
        .Field("previousTouchSprite", &PageTabs::previousTouchSprite)
        .Field("nextTouchSprite", &PageTabs::nextTouchSprite)
        .Field("pages", &PageTabs::pages)
        .Field("nextTitleLabel", &PageTabs::nextTitleLabel)
        .Field("titleLabel", &PageTabs::titleLabel)
        .Field("previousTitleLabel", &PageTabs::previousTitleLabel)
        .Method("Select", &PageTabs::Select)
        .Method("Next", &PageTabs::Next)
        .Method("Previous", &PageTabs::Previous);
}
ENGINE_REFLECTION(PageTabs);

void PageTabs::OnEnable() {
    ListenToAction(previousAction, -1);
    ListenToAction(nextAction, 1);
    ApplyPlatformSprites();
    for (int i = 0; i < static_cast<int>(pages.size()); ++i)
        ListenToToggle(i);
    // Needs the toggles read first: ListenToToggle sets index_ to a page whose toggle is already
    // on.
    Select();
    listeners_.AddClick(nextButton, ListenerSet::Calling(*this, &PageTabs::Next));
    listeners_.AddClick(previousButton, ListenerSet::Calling(*this, &PageTabs::Previous));
}

void PageTabs::OnDisable() {
    listeners_.RemoveAll();
}

void PageTabs::ListenToAction(const engine::InputActionProperty& property, int step) {
    engine::InputAction* action = property.action();
    if (action == nullptr)
        return;
    // A disabled action raises no callbacks.
    action->Enable();
    // Goes straight to Turn, without the PlayClickSound call that Next and Previous add.
    const auto handle = action->started().Add(*this, [self = engine::Ref<PageTabs>(this), step](const auto&) {
        if (self != nullptr)
            self->Turn(step);
    });
    // The copy of the property keeps its action alive until the handler is removed.
    listeners_.AddRemover([property, handle] { property.action()->started().Remove(handle); });
}

void PageTabs::ListenToToggle(int page) {
    const engine::Ref<engine::Toggle>& toggle = pages[page].toggle;
    if (toggle == nullptr)
        return;
    // The listener holds its own Ref to the window and so does not depend on pages staying
    // unchanged.
    const engine::Ref<UiWindow> window = pages[page].window;
    const auto id = toggle->onValueChanged().AddListener(*this, [window](bool on) {
        if (window == nullptr)
            return;
        if (on)
            window->Open();
        else
            window->Close();
    });
    listeners_.AddRemover([toggle, id] {
        if (toggle != nullptr)
            toggle->onValueChanged().RemoveListener(id);
    });
    // OnEnable calls this in page order, so the last toggle that is on wins: with pages 0 and 2
    // on, index_ ends at 2.
    if (toggle->isOn())
        index_ = page;
}

bool PageTabs::OwnerOpen() const {
    return ownerWindow != nullptr && ownerWindow->isOpen;
}

bool PageTabs::Turn(int step) {
    if (!OwnerOpen())
        return false;
    // The ends are not checked here, as Select clamps: on the last of 3 pages index_ goes from 2
    // to 3 and back to 2, and the result is still true.
    index_ += step;
    Select();
    return true;
}

void PageTabs::Next() {
    if (Turn(1))
        PlayClickSound();
}

void PageTabs::Previous() {
    if (Turn(-1))
        PlayClickSound();
}

void PageTabs::Select() {
    // std::clamp needs a lower bound no greater than the upper one, and an empty list would give 0
    // and -1.
    if (pages.empty())
        return;
    index_ = std::clamp(index_, 0, static_cast<int>(pages.size()) - 1);
    const PageTab& page = pages[index_];
    if (page.toggle != nullptr)
        page.toggle->SetIsOn(true);
    SetTitle(titleLabel, &page);
    SetTitle(nextTitleLabel, NextPage());
    SetTitle(previousTitleLabel, PreviousPage());
}

// Callers may pass an index beyond either end: NextPage on the last page and PreviousPage on the
// first get null. Current does too when SetIndex stored a value outside the pages and Select has
// not run since.
const PageTab* PageTabs::PageAt(int at) const {
    return at >= 0 && at < static_cast<int>(pages.size()) ? &pages[at] : nullptr;
}

const PageTab* PageTabs::Current() const {
    return PageAt(index_);
}

const PageTab* PageTabs::NextPage() const {
    return PageAt(index_ + 1);
}

const PageTab* PageTabs::PreviousPage() const {
    return PageAt(index_ - 1);
}

void PageTabs::ApplyPlatformSprites() {
    // Platforms other than Android keep the sprites the buttons already have.
    if (engine::Application::platform() != engine::RuntimePlatform::Android)
        return;
    ShowTouchSprite(previousButton, previousTouchSprite);
    ShowTouchSprite(nextButton, nextTouchSprite);
}

}  // namespace brenloch
