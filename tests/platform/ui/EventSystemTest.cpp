/*
 * Feeds mouse and touch input to the event system frame by frame and checks which graphics are
 * hit, in what order, and which messages reach which objects. The handler components here write to
 * one static log shared by all objects, so the order of messages across objects can be compared as
 * well. Recorder::Take empties that log, and a check therefore covers just what came since the
 * Take before it. Areas are centred on the given position, and a child's position counts from its
 * parent's (0, 0) corner.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/canvas/Image.h"
#include "platform/ui/canvas/Text.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/events/EventTrigger.h"
#include "platform/ui/events/IBeginDragHandler.h"
#include "platform/ui/events/IDragHandler.h"
#include "platform/ui/events/IEndDragHandler.h"
#include "platform/ui/events/IInitializePotentialDragHandler.h"
#include "platform/ui/events/IPointerClickHandler.h"
#include "platform/ui/events/IPointerDownHandler.h"
#include "platform/ui/events/IPointerEnterHandler.h"
#include "platform/ui/events/IPointerExitHandler.h"
#include "platform/ui/events/IPointerUpHandler.h"
#include "tests/platform/ui/UiScene.h"
#include "tests/support/CallbackOwner.h"

using engine::CanvasGroup;
using engine::GameObject;
using engine::PointerEventData;
using engine::Ref;
using engine::Vector2;
using Names = std::vector<std::string>;

namespace {

// Writes "<object> <message>" for every pointer message its object receives.
class Recorder : public engine::MonoBehaviour,
                 public engine::IPointerEnterHandler,
                 public engine::IPointerExitHandler,
                 public engine::IPointerDownHandler,
                 public engine::IPointerUpHandler,
                 public engine::IPointerClickHandler,
                 public engine::IInitializePotentialDragHandler,
                 public engine::IBeginDragHandler,
                 public engine::IDragHandler,
                 public engine::IEndDragHandler {
public:
    // A function-local static, so the log is created on first use and lives on from one test to
    // the next. The other handler classes below write here too.
    static Names& log() {
        static Names entries;
        return entries;
    }
    // Moves the entries out and leaves an empty log in one step, so no message is counted in two
    // checks.
    static Names Take() { return std::exchange(log(), {}); }

    void OnPointerEnter(PointerEventData&) override { Record("enter"); }
    void OnPointerExit(PointerEventData&) override { Record("exit"); }
    void OnPointerDown(PointerEventData&) override { Record("down"); }
    void OnPointerUp(PointerEventData&) override { Record("up"); }
    void OnPointerClick(PointerEventData&) override { Record("click"); }
    void OnInitializePotentialDrag(PointerEventData&) override { Record("potential drag"); }
    void OnBeginDrag(PointerEventData&) override { Record("begin drag"); }
    void OnDrag(PointerEventData&) override { Record("drag"); }
    void OnEndDrag(PointerEventData&) override { Record("end drag"); }

private:
    void Record(const std::string& message) { log().push_back(gameObject().name() + " " + message); }
};

// Takes only presses, so that the other messages go on up the hierarchy.
class PressOnly : public engine::MonoBehaviour, public engine::IPointerDownHandler {
public:
    void OnPointerDown(PointerEventData&) override {
        Recorder::log().push_back(gameObject().name() + " down");
    }
};

// Takes presses and, at the first, destroys its object's image, leaving the object where it was.
class DropsItsImageOnPress : public engine::MonoBehaviour, public engine::IPointerDownHandler {
public:
    void OnPointerDown(PointerEventData&) override {
        Recorder::log().push_back(gameObject().name() + " down");
        // The image goes within the message itself, not at the end of the frame, so a later touch
        // of the same frame already meets a scene without it.
        engine::Object::DestroyImmediate(GetComponent<engine::Image>());
    }
};

class EventSystemTest : public UiScene {
protected:
    // The base class goes first, since it prepares the scene the event system is made in. The Take
    // drops whatever an earlier test left in the static log.
    void SetUp() override {
        UiScene::SetUp();
        Recorder::Take();
        MakeEventSystem();
    }
};

}  // namespace

TEST_F(EventSystemTest, HitsComeTopmostFirstBySortingOrderThenCanvasOrderThenDrawOrder) {
    auto back = MakeCanvas("Back");
    auto front = MakeCanvas("Front");
    // Centred on (100, 100) with a size of 200, the panel covers 0 to 200 both ways. The icon
    // inside it covers 75 to 125 and "Later" covers 90 to 110, so all of them share the point
    // (100, 100).
    auto panel = MakeImage("Panel", *back, {100, 100}, {200, 200});
    MakeImage("Icon", *panel, {100, 100}, {50, 50});
    MakeImage("Later", *back, {100, 100}, {20, 20});
    MakeImage("Cover", *front, {100, 100}, {200, 200});

    // Same sorting order: the canvas later in the hierarchy is on top; within a canvas, later draws on top.
    EXPECT_EQ(HitsAt({100, 100}), (Names{"Cover", "Later", "Icon", "Panel"}));

    // The sorting order outweighs the canvas order: every graphic of "Back" now lies over "Cover",
    // while their order among themselves stays the same.
    back->GetComponent<engine::Canvas>()->SetSortingOrder(1);
    EXPECT_EQ(HitsAt({100, 100}), (Names{"Later", "Icon", "Panel", "Cover"}));
    // (10, 10) lies inside the two large areas but outside the icon and "Later"; (300, 300) lies
    // outside all four.
    EXPECT_EQ(HitsAt({10, 10}), (Names{"Panel", "Cover"}));
    EXPECT_TRUE(HitsAt({300, 300}).empty());
}

TEST_F(EventSystemTest, NestedCanvasGraphicsNeedTheirOwnRaycasterAndSortWithTheirRoot) {
    auto canvas = MakeCanvas("Canvas");
    auto window = MakeElement("Window", *canvas, {100, 100}, {200, 200});
    MakeImage("Button", *window, {100, 100}, {50, 50});
    MakeImage("Later", *canvas, {100, 100}, {200, 200});
    // From here on "Button" belongs to the nested canvas. The raycaster on the outer canvas no
    // longer finds it, although it is still drawn.
    window->AddComponent<engine::Canvas>();
    EXPECT_EQ(HitsAt({100, 100}), (Names{"Later"}));

    // With its own raycaster the button is found again, but below "Later": without an override the
    // nested canvas keeps its place in the root's order, and the window comes before "Later" in
    // the hierarchy.
    window->AddComponent<engine::GraphicRaycaster>();
    EXPECT_EQ(HitsAt({100, 100}), (Names{"Later", "Button"}));

    auto nested = window->GetComponent<engine::Canvas>();
    // The sorting order of a nested canvas counts only with this override set; 5 then lifts it
    // above the root canvas.
    nested->SetOverrideSorting(true);
    nested->SetSortingOrder(5);
    EXPECT_EQ(HitsAt({100, 100}), (Names{"Button", "Later"}));

    // A switched-off canvas draws nothing and so is hit nowhere.
    nested->SetEnabled(false);
    EXPECT_EQ(HitsAt({100, 100}), (Names{"Later"}));
}

TEST_F(EventSystemTest, CanvasGroupsRaycastTargetsAndFacingDecideWhatIsHit) {
    auto canvas = MakeCanvas("Canvas");
    MakeImage("Behind", *canvas, {100, 100}, {200, 200});
    auto window = MakeElement("Window", *canvas, {100, 100}, {200, 200});
    auto group = window->AddComponent<CanvasGroup>();
    MakeImage("Plain", *window, {100, 100}, {200, 200});
    auto inner = MakeElement("Inner", *window, {100, 100}, {200, 200});
    auto innerGroup = inner->AddComponent<CanvasGroup>();
    MakeImage("Own", *inner, {100, 100}, {200, 200});
    // A child draws over its parent's earlier children, and the window comes after "Behind", so
    // the innermost image is topmost.
    EXPECT_EQ(HitsAt({100, 100}), (Names{"Own", "Plain", "Behind"}));

    // Blocking is switched off for the whole branch: "Own" is lost as well, though its own group
    // still blocks, because the groups above it count too.
    group->SetBlocksRaycasts(false);
    EXPECT_EQ(HitsAt({100, 100}), (Names{"Behind"}));
    // The inner group now stands alone, and its own setting, which still blocks, brings "Own"
    // back. "Plain" has just the outer group and stays out.
    innerGroup->SetIgnoreParentGroups(true);
    EXPECT_EQ(HitsAt({100, 100}), (Names{"Own", "Behind"}));
    // A disabled group has no say at all, so "Plain" can be hit again even though the group's flag
    // is still false.
    group->SetEnabled(false);
    EXPECT_EQ(HitsAt({100, 100}), (Names{"Own", "Plain", "Behind"}));

    auto plain = GameObject::Find("Plain")->GetComponent<engine::Image>();
    // Takes this one image out of the hits without any group; its siblings are not affected.
    plain->SetRaycastTarget(false);
    EXPECT_EQ(HitsAt({100, 100}), (Names{"Own", "Behind"}));

    auto turned = GameObject::Find("Own");
    // Half a turn about the y axis shows the image's back to the viewer, and the raycaster passes
    // over such graphics by default.
    turned->transform().SetLocalEulerAngles({0, 180, 0});
    EXPECT_EQ(HitsAt({100, 100}), (Names{"Behind"}));
    canvas->GetComponent<engine::GraphicRaycaster>()->SetIgnoreReversedGraphics(false);
    EXPECT_EQ(HitsAt({100, 100}), (Names{"Own", "Behind"}));
}

TEST_F(EventSystemTest, PressMessagesGoToTheFirstHandlerUpTheHierarchy) {
    auto canvas = MakeCanvas("Canvas");
    auto panel = MakeImage("Panel", *canvas, {100, 100}, {200, 200});
    panel->AddComponent<Recorder>();
    MakeImage("Icon", *panel, {100, 100}, {50, 50});

    // The icon is topmost at this point but handles nothing, so each message climbs to the panel,
    // the nearest object that takes it.
    ClickAt({100, 100});
    EXPECT_EQ(Recorder::Take(),
              (Names{"Panel enter", "Panel down", "Panel potential drag", "Panel up", "Panel click"}));

    // A child that takes only the press: the release still goes to the object that was pressed, and the
    // click goes up to the panel, which did not take the press, so no click.
    auto icon = GameObject::Find("Icon");
    icon->AddComponent<PressOnly>();
    // The mouse has not moved since the click, so no second enter is due. The potential drag still
    // climbs to the panel, because the icon's new component handles presses alone.
    PressMouse();
    ReleaseMouse();
    EXPECT_EQ(Recorder::Take(), (Names{"Icon down", "Panel potential drag"}));
}

TEST_F(EventSystemTest, EnterAndExitGoToEachObjectBetweenTheOldAndTheNewTarget) {
    auto canvas = MakeCanvas("Canvas");
    auto panel = MakeImage("Panel", *canvas, {100, 100}, {200, 200});
    panel->AddComponent<Recorder>();
    MakeImage("Icon", *panel, {100, 100}, {50, 50})->AddComponent<Recorder>();
    MakeImage("Other", *canvas, {500, 500}, {50, 50})->AddComponent<Recorder>();

    // The pointer enters the icon and everything above it; the innermost object hears first.
    MoveMouse({100, 100});
    EXPECT_EQ(Recorder::Take(), (Names{"Icon enter", "Panel enter"}));
    EXPECT_TRUE(engine::EventSystem::current()->IsPointerOverGameObject());
    // (20, 20) is outside the icon, which covers 75 to 125, but still inside the panel. The panel
    // is common to the old and the new target and so hears nothing.
    MoveMouse({20, 20});
    EXPECT_EQ(Recorder::Take(), (Names{"Icon exit"}));
    // The old and the new target share no recorder here. All exits come before the first enter.
    MoveMouse({500, 500});
    EXPECT_EQ(Recorder::Take(), (Names{"Panel exit", "Other enter"}));
    MoveMouse({900, 900});
    EXPECT_EQ(Recorder::Take(), (Names{"Other exit"}));
    EXPECT_FALSE(engine::EventSystem::current()->IsPointerOverGameObject());
}

TEST_F(EventSystemTest, ReleasingAwayFromThePressedObjectGivesNoClick) {
    auto canvas = MakeCanvas("Canvas");
    // Gives the release something else to land on, so that the pointer is over another object and
    // not merely over nothing.
    MakeImage("Panel", *canvas, {100, 100}, {200, 200})->AddComponent<PressOnly>();
    auto target = MakeImage("Target", *canvas, {600, 600}, {100, 100});
    target->AddComponent<Recorder>();
    MoveMouse({600, 600});
    PressMouse();
    MoveMouse({100, 100});
    ReleaseMouse();
    const Names messages = Recorder::Take();
    // The press and the moves bring further messages, such as enter and down, so the two of
    // interest are counted instead of comparing the whole list. The release goes to the pressed
    // object wherever the pointer is; the click needs both to match.
    EXPECT_EQ(std::count(messages.begin(), messages.end(), "Target click"), 0);
    EXPECT_EQ(std::count(messages.begin(), messages.end(), "Target up"), 1);
}

TEST_F(EventSystemTest, DragBeginsPastTheThresholdAndEndsOnRelease) {
    auto canvas = MakeCanvas("Canvas");
    MakeImage("Handle", *canvas, {100, 100}, {200, 200})->AddComponent<Recorder>();
    MoveMouse({100, 100});
    PressMouse();
    // Drops the enter, down and potential drag messages of the press, so that the checks below see
    // the drag alone.
    Recorder::Take();
    // 5 units from the press are still within the drag threshold, so nothing is sent.
    MoveMouse({105, 100});
    EXPECT_TRUE(Recorder::Take().empty());
    // 25 units from the press pass the threshold: this move sends begin drag and the first drag
    // together, the next one sends another drag. The release is still over the pressed handle, so
    // a click comes in spite of the drag, between up and end drag.
    MoveMouse({125, 100});
    MoveMouse({130, 100});
    ReleaseMouse();
    EXPECT_EQ(Recorder::Take(), (Names{"Handle begin drag", "Handle drag", "Handle drag", "Handle up",
                                       "Handle click", "Handle end drag"}));
}

TEST_F(EventSystemTest, ButtonClicksOnlyWhileInteractable) {
    auto canvas = MakeCanvas("Canvas");
    auto buttonObject = MakeImage("Button", *canvas, {100, 100}, {200, 100});
    auto button = buttonObject->AddComponent<engine::Button>();
    // The button's (0, 0) corner is at (0, 50), so a label at (100, 50) inside it is centred on
    // (100, 100), just where the clicks land.
    MakeElement("Label", *buttonObject, {100, 50}, {100, 40})->AddComponent<engine::Text>();
    int clicks = 0;
    const auto subscription = button->onClick().SubscribeListener([&] { ++clicks; });

    ClickAt({100, 100});  // on the label, a child of the button
    EXPECT_EQ(clicks, 1);

    button->SetInteractable(false);
    ClickAt({100, 100});
    EXPECT_EQ(clicks, 1);

    button->SetInteractable(true);
    // The group sits on the canvas, above the button. It makes the button report itself as not
    // interactable although the button's own flag was set back to true just before.
    auto group = canvas->AddComponent<CanvasGroup>();
    group->SetInteractable(false);
    ClickAt({100, 100});
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(button->IsInteractable());

    group->SetInteractable(true);
    ClickAt({100, 100});
    EXPECT_EQ(clicks, 2);
}

TEST_F(EventSystemTest, EventTriggerEntriesHearTheirKindOfEvent) {
    auto canvas = MakeCanvas("Canvas");
    auto trigger = MakeImage("Hold", *canvas, {100, 100}, {100, 100})->AddComponent<engine::EventTrigger>();
    Names heard;
    // The entries are added in the order down, up, exit. Each has its own listener, so what is
    // heard depends on the events that happen and not on this order.
    for (auto kind : {engine::EventTriggerType::PointerDown, engine::EventTriggerType::PointerUp,
                      engine::EventTriggerType::PointerExit}) {
        auto entry = std::make_shared<engine::EventTrigger::Entry>();
        // An entry hears one kind of event; without a match here its callback is not called.
        entry->eventID = kind;
        entry->callback.AddListener(
            brenloch::test::CallbackOwner(), [&heard, kind](engine::BaseEventData& data) {
                // The callback gets the base event type. The cast to a reference would throw if
                // the event were not a pointer event, which the three kinds used here are.
                heard.push_back(
                    std::to_string(static_cast<int>(kind)) + " at " +
                    std::to_string(static_cast<int>(dynamic_cast<PointerEventData&>(data).position.x)));
            });
        trigger->triggers().push_back(entry);
    }
    MoveMouse({100, 100});
    PressMouse();
    ReleaseMouse();
    MoveMouse({400, 100});
    // The first number is the enum value: 2 for down, 3 for up, 1 for exit. The second is the
    // pointer's x at the time, so the exit carries the new position, 400, and not the one it left.
    EXPECT_EQ(heard, (Names{"2 at 100", "3 at 100", "1 at 400"}));
}

TEST_F(EventSystemTest, TouchPressesAndReleasesAndIsOnlyOverObjectsWhileDown) {
    using engine::InputEvent;
    using engine::TouchPhase;
    auto canvas = MakeCanvas("Canvas");
    auto buttonObject = MakeImage("Button", *canvas, {300, 300}, {100, 100});
    buttonObject->AddComponent<Recorder>();

    Frame({InputEvent::Touch(4, TouchPhase::Began, {300, 300})});
    // Without an id the question covers a touch as well, not just the mouse.
    EXPECT_TRUE(engine::EventSystem::current()->IsPointerOverGameObject());
    EXPECT_TRUE(engine::EventSystem::current()->IsPointerOverGameObject(4));
    Frame({InputEvent::Touch(4, TouchPhase::Ended, {300, 300})});
    // Began brings enter and down in one go, since a finger does not hover first. Ended brings an
    // exit after the click, because the pointer itself goes away; a released mouse would stay over
    // the button.
    EXPECT_EQ(Recorder::Take(), (Names{"Button enter", "Button down", "Button potential drag", "Button up",
                                       "Button click", "Button exit"}));
    EXPECT_FALSE(engine::EventSystem::current()->IsPointerOverGameObject(4));
}

// A quick tap (a touchpad's tap to click, a finger on a slow frame) can go down and up between two frames;
// the press and the release are both still seen, in the order they came.
TEST_F(EventSystemTest, APressAndAReleaseWithinOneFrameAreBothSeen) {
    using engine::InputEvent;
    using engine::MouseButton;
    using engine::TouchPhase;
    // The events in "before" get a frame each and their messages are dropped; those in
    // "inOneFrame" share a single frame, and "heard" is what that frame must send.
    struct Case {
        const char* name;
        std::vector<InputEvent> before;
        std::vector<InputEvent> inOneFrame;
        Names heard;
    };
    const Case cases[] = {
        {"mouse moved, pressed and released",
         {},
         {InputEvent::MouseMove({300, 300}), InputEvent::MouseButtonDown(MouseButton::Left),
          InputEvent::MouseButtonUp(MouseButton::Left)},
         {"Button enter", "Button down", "Button potential drag", "Button up", "Button click"}},
        {"touch began and ended",
         {},
         {InputEvent::Touch(7, TouchPhase::Began, {300, 300}),
          InputEvent::Touch(7, TouchPhase::Ended, {300, 300})},
         {"Button enter", "Button down", "Button potential drag", "Button up", "Button click",
          "Button exit"}},
        {"held mouse released and pressed again",
         {InputEvent::MouseMove({300, 300}), InputEvent::MouseButtonDown(MouseButton::Left)},
         {InputEvent::MouseButtonUp(MouseButton::Left), InputEvent::MouseButtonDown(MouseButton::Left)},
         {"Button up", "Button click", "Button down", "Button potential drag"}},
    };
    auto canvas = MakeCanvas("Canvas");
    MakeImage("Button", *canvas, {300, 300}, {100, 100})->AddComponent<Recorder>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One event per frame, so that the case starts from a settled state, such as a button held
        // down since an earlier frame.
        for (const InputEvent& event : c.before)
            Frame({event});
        Recorder::Take();
        // Queued without running a frame, so the single Frame call below finds them all waiting.
        for (const InputEvent& event : c.inOneFrame)
            engine::InputSystem::QueueEvent(event);
        Frame();
        EXPECT_EQ(Recorder::Take(), c.heard);
        // Puts the mouse back for the next case: the last case ends with the button held, and the
        // pointer must be off the button for the next enter to be sent. The messages this causes
        // are dropped by the Take at the start of the next pass.
        Frame({InputEvent::MouseButtonUp(MouseButton::Left), InputEvent::MouseMove({900, 900})});
    }
}

TEST_F(EventSystemTest, EveryTouchIsTrackedByItsIdAndTheMousePointerFollowsTheFirstTouch) {
    using engine::InputEvent;
    using engine::TouchPhase;
    auto canvas = MakeCanvas("Canvas");
    MakeImage("Left", *canvas, {300, 300}, {100, 100})->AddComponent<Recorder>();
    MakeImage("Right", *canvas, {900, 300}, {100, 100})->AddComponent<Recorder>();
    const auto* events = engine::EventSystem::current();
    constexpr int kMouse = PointerEventData::kMousePointerId;

    // The first touch starts on empty ground, so neither its own id nor the mouse id is over
    // anything.
    Frame({InputEvent::Touch(1, TouchPhase::Began, {600, 600})});
    EXPECT_FALSE(events->IsPointerOverGameObject(1));
    EXPECT_FALSE(events->IsPointerOverGameObject(kMouse));

    // Touch 1 slides onto "Left" and touch 2 goes down on "Right" in the same frame. "Left" hears
    // enter but no down, because touch 1 was pressed elsewhere.
    Frame({InputEvent::Touch(1, TouchPhase::Moved, {300, 300}),
           InputEvent::Touch(2, TouchPhase::Began, {900, 300})});
    EXPECT_TRUE(events->IsPointerOverGameObject(1));
    EXPECT_TRUE(events->IsPointerOverGameObject(2));
    EXPECT_TRUE(events->IsPointerOverGameObject(kMouse));
    EXPECT_EQ(Recorder::Take(), (Names{"Left enter", "Right enter", "Right down", "Right potential drag"}));

    // Touch 1 slides off while touch 2 stays on "Right", which tells the two ids apart and shows
    // which of them the mouse id follows.
    Frame({InputEvent::Touch(1, TouchPhase::Moved, {600, 600})});
    EXPECT_FALSE(events->IsPointerOverGameObject(1));
    EXPECT_TRUE(events->IsPointerOverGameObject(2));
    EXPECT_FALSE(events->IsPointerOverGameObject(kMouse)) << "the mouse follows the first touch, not any";

    Frame({InputEvent::Touch(1, TouchPhase::Ended, {600, 600})});
    EXPECT_TRUE(events->IsPointerOverGameObject(kMouse)) << "the remaining touch is now the first";
    // With the last touch gone, no id is over an object any more, although the finger was lifted
    // right on top of "Right".
    Frame({InputEvent::Touch(2, TouchPhase::Ended, {900, 300})});
    EXPECT_FALSE(events->IsPointerOverGameObject(2));
    EXPECT_FALSE(events->IsPointerOverGameObject(kMouse));
}

TEST_F(EventSystemTest, AGraphicDestroyedByOneTouchOfAFrameIsNotHitByTheNext) {
    using engine::InputEvent;
    using engine::TouchPhase;
    auto canvas = MakeCanvas("Canvas");
    MakeImage("Panel", *canvas, {300, 300}, {200, 200})->AddComponent<Recorder>();
    // Made after the panel, so it lies on top of it. It covers 250 to 350, which takes in both
    // touch points used below.
    MakeImage("Cover", *canvas, {300, 300}, {100, 100})->AddComponent<DropsItsImageOnPress>();

    // Both touches would hit the cover if the hits were found once for the whole frame. The press
    // of touch 1 removes the cover's image, so touch 2 must be looked up afterwards, against what
    // is left.
    Frame({InputEvent::Touch(1, TouchPhase::Began, {300, 300}),
           InputEvent::Touch(2, TouchPhase::Began, {310, 300})});

    const Names messages = Recorder::Take();
    // Guards the index below; at least one press on the cover and one on the panel are due.
    ASSERT_GE(messages.size(), 2u);
    EXPECT_EQ(messages[0], "Cover down");
    EXPECT_EQ(std::count(messages.begin(), messages.end(), "Cover down"), 1)
        << "the second touch missed the cover";
    EXPECT_EQ(std::count(messages.begin(), messages.end(), "Panel down"), 1)
        << "and pressed the panel under it";
}
