/*
 * Tests a page selector that keeps an index, a set of toggles, page windows and three title labels
 * in step. Pages can be turned by button, by key action or by toggle, and each way must end in the
 * same state. The fixture builds the selector on an inactive object, so a test can alter the pages
 * first and then enable it. Key presses need frames to be handled, while button clicks and toggle
 * changes act at once.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/app/Application.h"
#include "platform/core/object/GameObject.h"
#include "platform/input/InputSystem.h"
#include "platform/input/actions/InputActionAsset.h"
#include "platform/input/actions/InputActionReference.h"
#include "platform/input/events/InputEvent.h"
#include "platform/ui/canvas/Image.h"
#include "platform/ui/canvas/Sprite.h"
#include "platform/ui/canvas/Text.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/Toggle.h"
#include "platform/ui/controls/ToggleGroup.h"
#include "src/foundation/windows/UiWindow.h"
#include "src/ui/widgets/PageTabs.h"
#include "tests/src/foundation/windows/WindowScene.h"
#include "tests/support/EngineWorld.h"
#include "tests/support/FreshInput.h"

namespace brenloch {
namespace {

using engine::InputEvent;
using engine::Key;
using test::window_scene::MakeWindow;

// The fixture looks the actions up as map name, slash, action name, so a rename here must be
// repeated in its paths.
constexpr const char* kPageTabsActionsJson = R"({"maps": [{"name": "Pages", "actions": [
    {"name": "Previous", "type": "Button", "bindings": ["<Keyboard>/q"]},
    {"name": "Next", "type": "Button", "bindings": ["<Keyboard>/e"]}]}]})";

// An open owner window and three pages, First, Second and Third, whose toggles share a group; the
// second page's toggle starts on and its window open. Q and E turn the pages. The selector's object is built
// inactive: a test may change the setup, then calls Enable().
class PageTabsTest : public testing::Test {
protected:
    PageTabsTest() {
        owner = MakeWindow<UiWindow>("Settings");
        owner->Open();
        auto groupObject = engine::GameObject::Create("Tabs group");
        auto group = groupObject->AddComponent<engine::ToggleGroup>();
        auto object = engine::GameObject::Create("Tabs");
        // Switched off before the component is added, so that it is not enabled while its window,
        // pages and labels are still unset.
        object->SetActive(false);
        tabs = object->AddComponent<PageTabs>();
        tabs->ownerWindow = owner;
        tabs->previousAction = Action("Pages/Previous");
        tabs->nextAction = Action("Pages/Next");
        tabs->nextButton = Part<engine::Button>("Next");
        // The tests read the platform sprite from this image on the button's own object, so both
        // buttons need one.
        tabs->nextButton->gameObject().AddComponent<engine::Image>();
        tabs->previousButton = Part<engine::Button>("Previous");
        tabs->previousButton->gameObject().AddComponent<engine::Image>();
        tabs->previousTouchSprite = previousTouch.get();
        tabs->nextTouchSprite = nextTouch.get();
        for (const char* title : {"First", "Second", "Third"}) {
            auto toggle = Part<engine::Toggle>(std::string(title) + " toggle");
            // Set without notification, since this is setup and not a page change. Exactly one
            // toggle is on, and that one decides the starting page.
            toggle->SetIsOnWithoutNotify(std::string(title) == "Second");
            toggle->SetGroup(group);
            tabs->pages.push_back(PageTab{title, MakeWindow<UiWindow>(title), toggle});
        }
        tabs->pages[1].window->Open();
        tabs->nextTitleLabel = Part<engine::Text>("Next title");
        tabs->titleLabel = Part<engine::Text>("Title");
        tabs->previousTitleLabel = Part<engine::Text>("Previous title");
    }
    // The platform is shared by the whole process, and one test leaves it on Android; later tests
    // must not inherit that.
    ~PageTabsTest() override { engine::Application::SetPlatform(engine::RuntimePlatform::LinuxPlayer); }

    template <class T>
    static engine::Ref<T> Part(const std::string& name) {
        return engine::GameObject::Create(name)->AddComponent<T>();
    }
    engine::InputActionProperty Action(const std::string& path) const {
        return engine::InputActionProperty(engine::InputActionReference::Create(actions, path));
    }
    // Activating the object enables the selector with whatever setup the test has left; the frame
    // then lets it run once before any check.
    void Enable() {
        tabs->gameObject().SetActive(true);
        world.Step();
    }
    // Press and release get a frame each, so that two calls with the same key count as two
    // presses.
    void Press(Key key) {
        engine::InputSystem::QueueEvent(InputEvent::KeyDown(key));
        world.Step();
        engine::InputSystem::QueueEvent(InputEvent::KeyUp(key));
        world.Step();
    }
    // Calls the listeners directly, so the effect is there without a frame.
    void Click(const engine::Ref<engine::Button>& button) { button->onClick().Invoke(); }

    // "previous | title | next", and which page windows are open.
    std::string Titles() const {
        return tabs->previousTitleLabel->text() + " | " + tabs->titleLabel->text() + " | " +
               tabs->nextTitleLabel->text();
    }
    std::vector<bool> OpenPages() const {
        std::vector<bool> open;
        for (const auto& page : tabs->pages)
            open.push_back(page.window->isOpen);
        return open;
    }

    // Declared ahead of the world and the actions, so input is reset before either is built.
    test::FreshInput freshInput;
    test::EngineWorld world{0.1};
    // Parsed as a member initialiser because the constructor body already needs the asset for its
    // action references.
    std::shared_ptr<engine::InputActionAsset> actions =
        engine::InputActionAsset::Parse(kPageTabsActionsJson, "pages");
    std::shared_ptr<engine::Sprite> previousTouch = engine::Sprite::Create("previous touch");
    std::shared_ptr<engine::Sprite> nextTouch = engine::Sprite::Create("next touch");
    engine::Ref<UiWindow> owner;
    engine::Ref<PageTabs> tabs;
};

TEST_F(PageTabsTest, EnablingSelectsThePageWhoseToggleIsOn) {
    Enable();
    EXPECT_EQ(tabs->index(), 1);
    // Compared by address: Current returns the entry inside the page list, not a copy.
    EXPECT_EQ(tabs->Current(), &tabs->pages[1]);
    EXPECT_EQ(Titles(), "First | Second | Third");
    EXPECT_EQ(OpenPages(), (std::vector<bool>{false, true, false}));
}

TEST_F(PageTabsTest, TurningStopsAtBothEnds) {
    Enable();
    Click(tabs->nextButton);
    EXPECT_EQ(Titles(), "Second | Third | ");
    EXPECT_EQ(OpenPages(), (std::vector<bool>{false, false, true}));
    // Already on the last page, so the key must change nothing: the index stays 2 and the next
    // title stays blank.
    Press(Key::E);
    EXPECT_EQ(tabs->index(), 2);
    EXPECT_EQ(tabs->NextPage(), nullptr);
    EXPECT_EQ(Titles(), "Second | Third | ");

    // The button goes from 2 to 1 and the first Q to 0; the second Q has no page left to turn to
    // and must not wrap round.
    Click(tabs->previousButton);
    Press(Key::Q);
    Press(Key::Q);
    EXPECT_EQ(tabs->index(), 0);
    EXPECT_EQ(tabs->PreviousPage(), nullptr);
    EXPECT_EQ(Titles(), " | First | Second");
    EXPECT_EQ(OpenPages(), (std::vector<bool>{true, false, false}));
}

TEST_F(PageTabsTest, AClosedOwnerIgnoresButtonsAndActions) {
    Enable();
    owner->Close();
    Click(tabs->nextButton);
    Press(Key::E);
    Click(tabs->previousButton);
    Press(Key::Q);
    // The index and the open page stay as they were; closing the owner stops the turning but does
    // not close the page window.
    EXPECT_EQ(tabs->index(), 1);
    EXPECT_EQ(OpenPages(), (std::vector<bool>{false, true, false}));
}

TEST_F(PageTabsTest, AReenabledSelectorTurnsOncePerClick) {
    struct Case {
        const char* what;
        std::function<void()> turn;
    };
    // Three ways from page 1 to page 0, each with its own subscription that could be doubled by
    // enabling the selector again.
    const Case cases[] = {
        {"button", [this] { Click(tabs->previousButton); }},
        {"action", [this] { Press(Key::Q); }},
        {"toggle", [this] { tabs->pages[0].toggle->SetIsOn(true); }},
    };
    Enable();
    for (const auto& [what, turn] : cases) {
        SCOPED_TRACE(what);
        // Off and on once more in each round. A subscription left over from before would handle
        // the same turn twice.
        tabs->gameObject().SetActive(false);
        tabs->gameObject().SetActive(true);
        // The previous round ended on page 0, so toggle, index and selection are brought back to
        // page 1 before counting begins.
        tabs->pages[1].toggle->SetIsOn(true);
        tabs->SetIndex(1);
        tabs->Select();
        int opened = 0;
        // Subscribed after the return to page 1, so that the count covers the turn alone. The
        // handler writes to a local of this round and is released at its end.
        auto handler = tabs->pages[0].window->onOpened.Subscribe([&opened] { ++opened; });
        turn();
        EXPECT_EQ(opened, 1);
        EXPECT_EQ(OpenPages(), (std::vector<bool>{true, false, false}));
        handler.Reset();
    }
}

TEST_F(PageTabsTest, TouchPlatformsShowTheTouchSprites) {
    for (const auto platform : {engine::RuntimePlatform::LinuxPlayer, engine::RuntimePlatform::Android}) {
        SCOPED_TRACE(static_cast<int>(platform));
        engine::Application::SetPlatform(platform);
        // Cleared in each round, so a sprite found afterwards was set by this call. On Linux the
        // images must stay empty, which shows that the buttons are left alone there.
        tabs->nextButton->GetComponent<engine::Image>()->SetSprite(nullptr);
        tabs->previousButton->GetComponent<engine::Image>()->SetSprite(nullptr);
        // Called directly: the selector is never enabled in this test, so nothing else applies the
        // sprites.
        tabs->ApplyPlatformSprites();
        const bool touch = platform == engine::RuntimePlatform::Android;
        EXPECT_EQ(tabs->nextButton->GetComponent<engine::Image>()->sprite(),
                  touch ? nextTouch.get() : nullptr);
        EXPECT_EQ(tabs->previousButton->GetComponent<engine::Image>()->sprite(),
                  touch ? previousTouch.get() : nullptr);
    }
}

TEST_F(PageTabsTest, NoPagesSelectNothing) {
    // Possible because the selector is not enabled yet; it must start, and take a click, with no
    // page to point at.
    tabs->pages.clear();
    Enable();
    Click(tabs->nextButton);
    EXPECT_EQ(tabs->Current(), nullptr);
    EXPECT_EQ(tabs->titleLabel->text(), "");
}

}  // namespace
}  // namespace brenloch
