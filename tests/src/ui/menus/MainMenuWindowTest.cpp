/*
 * Checks MainMenuWindow with its level buttons, result rows and hold on the running game.
 * LevelMenuTest stores records or checkpoints, enters a scene, builds the menu and buttons and
 * checks which level, rows, sprites and locks appear, and where a row teleports the player.
 * LevelMenuPauseTest opens and closes the menu over a player and checks time scale, input, cursor,
 * the menu action and the sub-panels. Both stay on the public surface: toggles, button clicks,
 * Open, Close and the labels.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/app/Cursor.h"
#include "platform/core/loop/Time.h"
#include "platform/physics/bodies/Rigidbody.h"
#include "src/foundation/resources/ResourceBank.h"
#include "src/foundation/save/SaveStore.h"
#include "src/foundation/windows/UiModeController.h"
#include "src/gameplay/tasks/LevelTaskManager.h"
#include "src/gameplay/tasks/TaskZone.h"
#include "src/level/health/Health.h"
#include "src/ui/windows/PlayerControl.h"
#include "tests/src/ui/menus/LevelMenuScene.h"
#include "tests/src/ui/windows/WindowsFixture.h"

namespace brenloch {
namespace {

// Takes the task number as a row shows it, from 1, while BuildTaskKey counts from 0: level 3, task
// 2 gets the key for index 1.
TaskRecord MenuTaskRecord(int level, int task, int score) {
    TaskRecord record;
    record.id = LevelTaskManager::BuildTaskKey(level, task - 1);
    record.score = score;
    return record;
}

// A reached checkpoint is what gives a level progress, and the highest such level decides which
// level is next.
void StoreMenuCheckpoint(const std::string& scene, int level) {
    CheckpointRecord record;
    record.level = level;
    record.sceneName = scene;
    record.id = scene + "-start";
    record.reached = true;
    SaveStore::StoreCheckpoints({record});
}

class LevelMenuTest : public test::level_menu::LevelMenuScene {};

TEST_F(LevelMenuTest, OpeningInALevelSceneShowsThatLevelsRows) {
    EnterScene("Level3");
    MakeMenu();
    // Level 2's record is there to show that it does not leak into level 3's rows: only the score
    // of 2 on the second task may appear, hence {0, 2, 0}.
    SaveStore::StoreTaskRecords({MenuTaskRecord(3, 2, 2), MenuTaskRecord(2, 1, 3)});
    auto second = AddLevelButton("Level2", 1);
    auto third = AddLevelButton("Level3", 3);
    // The default button points at level 2, so selecting level 3 can only come from the running
    // scene.
    menu->defaultLevelButton = second;
    world.Step();

    menu->Open();
    EXPECT_EQ(menu->selectedLevel(), 3);
    EXPECT_TRUE(third->toggle()->isOn());
    EXPECT_EQ(menu->titleLabel->text(), std::string(MainMenuWindow::kLevelTitlePrefix) + "3");
    ASSERT_EQ(menu->resultRows().size(), 3u);
    EXPECT_EQ(menu->resultRows()[0]->numberLabel->text(), "1");
    EXPECT_EQ(ShownIcons(), (std::vector<int>{0, 2, 0}));
    EXPECT_FALSE(third->busy());
    EXPECT_TRUE(second->toggle()->interactable());
}

TEST_F(LevelMenuTest, OutsideALevelTheDefaultButtonsLevelIsShown) {
    // Hub has no level number, and Level5 has one but no button, so both must fall back to the
    // default button.
    for (const char* scene : {"Hub", "Level5"}) {
        SCOPED_TRACE(scene);
        EnterScene(scene);
        // Entering a scene destroys the menu and buttons of the pass before, so each pass builds
        // its own.
        MakeMenu();
        auto second = AddLevelButton("Level2", 2);
        AddLevelButton("Level3", 1);
        menu->defaultLevelButton = second;
        world.Step();
        menu->Open();
        EXPECT_EQ(menu->selectedLevel(), 2);
        EXPECT_EQ(menu->resultRows().size(), 2u);
    }
}

TEST_F(LevelMenuTest, ResultRowsShowTheirScoreWithTheIconsTheyHave) {
    EnterScene("Hub");
    MakeMenu();
    // A score above the three icons shows all three.
    SaveStore::StoreTaskRecords({MenuTaskRecord(2, 1, 0), MenuTaskRecord(2, 2, 3), MenuTaskRecord(2, 3, 7)});
    auto button = AddLevelButton("Level2", 4);
    world.Step();
    // The returned task is let go, and the rows are checked without a frame in between, so they
    // must already be built when the call returns.
    button->OnToggled(true).Forget();
    EXPECT_EQ(ShownIcons(), (std::vector<int>{0, 3, 3, 0}));
    const auto& rows = menu->resultRows();
    ASSERT_EQ(rows.size(), 4u);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const bool stored = i < 3;
        EXPECT_EQ(rows[i]->objectsWithRecord[0]->activeSelf(), stored) << i;
        EXPECT_EQ(rows[i]->objectsWithoutRecord[0]->activeSelf(), !stored) << i;
    }
    // Showing the level again replaces its rows.
    button->OnToggled(true).Forget();
    world.Step();
    EXPECT_EQ(menu->resultRows().size(), 4u);
    // Four children, not eight: after a frame the replaced rows have left the hierarchy as well as
    // the menu's list.
    EXPECT_EQ(menu->resultsParent->transform().childCount(), 4);
}

TEST_F(LevelMenuTest, LockStateAndSpritesFollowTheHighestUnlockedLevel) {
    EnterScene("Hub");
    MakeMenu();
    // Makes level 2 the highest unlocked level, so level 3 is the next one and level 4 is out of
    // reach.
    StoreMenuCheckpoint("Level2", 2);
    // The lock and the sprite are decided separately. Level 3 is one above the highest unlocked
    // level, so it gets the available sprite while its lock stays on; Level 4 is two above and
    // gets neither.
    const struct {
        const char* scene;
        bool lockWithoutProgress;
        bool locked;
        bool availableSprite;
    } cases[] = {
        {"Level1", false, false, true},  // unlocked
        {"Level2", true, false, true},   // has progress
        {"Level3", true, true, true},    // the next level: available but still locked
        {"Level4", true, true, false},   // locked
        {"Bonus", true, true, false},    // no number: never the next level
    };
    std::vector<engine::Ref<LevelButton>> buttons;
    for (const auto& c : cases)
        buttons.push_back(AddLevelButton(c.scene, 1, c.lockWithoutProgress));
    world.Step();
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        SCOPED_TRACE(cases[i].scene);
        EXPECT_EQ(buttons[i]->locked(), cases[i].locked);
        EXPECT_EQ(buttons[i]->lockObject->activeSelf(), cases[i].locked);
        EXPECT_EQ(ShownSprite(*buttons[i]),
                  cases[i].availableSprite ? availableSprite.get() : lockedSprite.get());
    }
    // A scene name without a number gives -1.
    EXPECT_EQ(buttons[4]->LevelNumber(), -1);

    // The next level, clicked: the results give way to the unavailable object.
    buttons[2]->toggle()->SetIsOn(true);
    EXPECT_TRUE(menu->unavailableObject->activeSelf());
    EXPECT_TRUE(menu->resultRows().empty());
    EXPECT_EQ(menu->titleLabel->text(), std::string(MainMenuWindow::kLockedTitlePrefix) + "3");
}

TEST_F(LevelMenuTest, ALevelNumberBeyond32BitsIsWarnedOnceHoweverOftenTheMenuAsks) {
    MakeMenu();
    // 99999999999 is above 2147483647, the largest 32-bit signed value, so it gives -1 just like a
    // name without a number.
    auto oversized = AddLevelButton("Level99999999999", 1);
    AddLevelButton("Level1", 1);
    AddLevelButton("Level2", 1);
    world.Step();
    EXPECT_EQ(oversized->LevelNumber(), -1);
    EXPECT_EQ(oversized->LevelNumber(), -1);

    // The frame and the two calls above all had the chance to ask for the number, yet exactly one
    // warning may name the scene.
    const auto& entries = world.log().entries();
    EXPECT_EQ(std::count_if(entries.begin(), entries.end(),
                            [](const engine::LogEntry& entry) {
                                return entry.level == engine::LogLevel::Warning &&
                                       entry.message.find("Level99999999999") != std::string::npos;
                            }),
              1);

    // The earlier failure belongs to the old name, so it must not stick to the button once the
    // name changes.
    oversized->sceneName = "Level7";
    EXPECT_EQ(oversized->LevelNumber(), 7) << "a renamed scene is read again";
}

TEST_F(LevelMenuTest, ABlockedLevelSaysSoAndShowsNoRows) {
    EnterScene("Hub");
    MakeMenu();
    // The lock flag is false and `blocked` is true, so the blocked state alone has to keep the
    // rows away.
    auto button = AddLevelButton("Level2", 2, false, true);
    world.Step();
    button->toggle()->SetIsOn(true);
    EXPECT_EQ(menu->statusLabel->text(), MainMenuWindow::kBlockedText);
    EXPECT_TRUE(menu->unavailableObject->activeSelf());
    EXPECT_TRUE(menu->resultRows().empty());
}

TEST_F(LevelMenuTest, AButtonThatCannotShowItsLevelGivesTheTogglesBack) {
    EnterScene("Hub");
    MakeMenu();
    auto orphan = AddLevelButton("Level2", 2);
    auto other = AddLevelButton("Level3", 2);
    // With no menu to show the level in, the attempt fails after the click. It must still end
    // fully: one error, the busy state and its object off, and the other button usable again.
    orphan->menu = nullptr;
    world.Step();
    orphan->toggle()->SetIsOn(true);
    EXPECT_EQ(world.log().Count(engine::LogLevel::Error), 1u);
    EXPECT_FALSE(orphan->busy());
    EXPECT_FALSE(orphan->busyObject->activeSelf());
    EXPECT_TRUE(other->toggle()->interactable());
}

// A level task manager with one zone per state; a row click teleports the player to next and done zones.
TEST_F(LevelMenuTest, ARowOfTheRunningLevelTeleportsToNextAndDoneZones) {
    EnterScene("Level3");
    MakeMenu();
    auto player = engine::GameObject::Create("Player");
    // The player stays inactive until PlayerBody has its rigidbody and health, so it becomes
    // active complete.
    player->SetActive(false);
    auto body = player->AddComponent<PlayerBody>();
    body->rigidbody = player->AddComponent<engine::Rigidbody>();
    body->health = player->AddComponent<Health>();
    player->SetActive(true);
    auto manager = test::window_scene::MakeComponent<LevelTaskManager>(
        "Tasks", [](LevelTaskManager& made) { made.firstZoneStartsNext = false; });
    const struct {
        int state;
        bool teleports;
    } cases[] = {{TaskZone::kLocked, false}, {TaskZone::kNext, true}, {TaskZone::kDone, true}};
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        auto zone = test::window_scene::MakeComponent<TaskZone>("Zone");
        // The zones stand at x 10, 20 and 30. None is at 0, so a player still at 0 was not
        // teleported.
        zone->transform().SetPosition({10.0f * static_cast<float>(i + 1), 0.0f, 0.0f});
        // The same key MenuTaskRecord builds for task i + 1, which is how the record finds its
        // zone.
        zone->SetKey(LevelTaskManager::BuildTaskKey(3, static_cast<int>(i)));
        zone->SetStateValue(cases[i].state);
        manager->zones.push_back(zone);
    }
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].state);
        // A teleport closes the menu, so each pass opens it again and puts the player back at 0.
        menu->Open();
        player->transform().SetPosition({0.0f, 0.0f, 0.0f});
        menu->TeleportToTask(MenuTaskRecord(3, static_cast<int>(i) + 1, 1));
        EXPECT_EQ(player->transform().position().x,
                  cases[i].teleports ? 10.0f * static_cast<float>(i + 1) : 0.0f);
        EXPECT_EQ(menu->isOpen, !cases[i].teleports);
    }
    menu->Open();
    // A row without a record passes no value: nothing happens and the menu stays open.
    menu->TeleportToTask(std::nullopt);
    EXPECT_TRUE(menu->isOpen);
}

// The menu over the running game: paused, input off and the cursor free until it closes.
class LevelMenuPauseTest : public test::windows::WindowsFixture {
protected:
    // Unlike the menu of LevelMenuScene, this one has its action, panel buttons and sub-panels,
    // but no level buttons or result rows.
    LevelMenuPauseTest() {
        menu = test::window_scene::MakeWindow<MainMenuWindow>("Level Menu", [this](MainMenuWindow& made) {
            made.menuAction = WindowAction("Back");
            made.firstPanelButton = MakePanelButton("First");
            made.secondPanelButton = MakePanelButton("Second");
            made.mainSceneButton = MakePanelButton("Main");
            made.quitButton = MakePanelButton("Quit");
            made.firstSubPanel = MakeNamedWindow("FirstPanel");
            made.secondSubPanel = MakeNamedWindow("SecondPanel");
            made.mainCurrencyLabel =
                engine::GameObject::Create("Coins")->AddComponent<engine::TextMeshProUGUI>();
        });
    }
    // The cursor's state is global, so it is reset here and does not carry over into the next
    // test.
    ~LevelMenuPauseTest() override { engine::Cursor::ResetState(); }

    static engine::Ref<engine::Button> MakePanelButton(const std::string& name) {
        return engine::GameObject::Create(name)->AddComponent<engine::Button>();
    }

    engine::Ref<MainMenuWindow> menu;
};

TEST_F(LevelMenuPauseTest, OpenPausesAndCloseRunsTheGameAgain) {
    auto modes = test::window_scene::MakeComponent<UiModeController>("Modes");
    // Hidden beforehand, so a visible cursor after Open() is the menu's doing.
    UiModeController::SetCursorVisible(false);
    menu->Open();
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_FALSE(PlayerInputEnabled());
    EXPECT_TRUE(engine::Cursor::visible());
    EXPECT_TRUE(modes->IsPanelOpen());
    EXPECT_EQ(menu->mainCurrencyLabel->text(), "0");

    // Something slowed the game meanwhile; closing runs it at full speed all the same.
    engine::Time::SetTimeScale(0.5f);
    menu->Close();
    // Closing sets the time scale to 1 rather than back to a remembered value, unlike input and
    // cursor, which return to what they were.
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_TRUE(PlayerInputEnabled());
    EXPECT_FALSE(engine::Cursor::visible());
    EXPECT_FALSE(modes->IsPanelOpen());
}

TEST_F(LevelMenuPauseTest, AMenuOpenedOverAWindowThatHeldThePlayerGivesBackWhatItFound) {
    test::window_scene::MakeComponent<UiModeController>("Modes");
    // A cutscene or the code editor: the player's keys off, the cursor free.
    PlayerControl::SetInputEnabled(*body, false);
    UiModeController::SetCursorVisible(true);
    menu->Open();
    menu->Close();
    EXPECT_FALSE(PlayerInputEnabled()) << "the keys stay with the window";
    EXPECT_TRUE(engine::Cursor::visible());
    EXPECT_EQ(engine::Cursor::lockState(), engine::CursorLockMode::None);

    // The same menu now opens from normal play, so the state it gives back must be read afresh at
    // each opening and not kept from the first round.
    PlayerControl::SetInputEnabled(*body, true);
    UiModeController::SetCursorVisible(false);
    menu->Open();
    menu->Close();
    EXPECT_TRUE(PlayerInputEnabled()) << "opened in play, it gives play back";
    EXPECT_EQ(engine::Cursor::lockState(), engine::CursorLockMode::Locked);
}

TEST_F(LevelMenuPauseTest, TheMenuActionClosesOnlyASecondAfterOpening) {
    menu->Open();
    auto* action = menu->menuAction.action();
    EXPECT_FALSE(action->enabled());
    // The menu holds the time scale at 0 while open, so the wait has to run on unscaled time or
    // the action would never be enabled.
    world.StepSeconds(1.1);
    EXPECT_TRUE(action->enabled());
    // B is the key that triggers the \"Back\" action given to the menu in the fixture.
    Frame({engine::InputEvent::KeyDown(engine::Key::B)});
    EXPECT_FALSE(menu->isOpen);
    EXPECT_FALSE(action->enabled());
}

TEST_F(LevelMenuPauseTest, AReopenedMenuSwapsItsPanelsOncePerClick) {
    menu->Open();
    menu->Close();
    world.StepSeconds(0.5);
    // The closed window must really have been switched off, so that the next Open() activates it a
    // second time.
    ASSERT_FALSE(menu->gameObject().activeSelf());
    menu->Open();
    // Counts openings of the second sub-panel. If the first opening had left its click listener
    // behind, one click would be handled twice.
    int opened = 0;
    const auto subscription = menu->secondSubPanel->onOpened.Subscribe([&opened] { ++opened; });
    // The pairs are crossed: the first button opens the second sub-panel and closes the first, and
    // the second button does the reverse.
    menu->firstPanelButton->onClick().Invoke();
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(menu->secondSubPanel->isOpen);
    EXPECT_FALSE(menu->firstSubPanel->isOpen);
    menu->secondPanelButton->onClick().Invoke();
    EXPECT_TRUE(menu->firstSubPanel->isOpen);
    EXPECT_FALSE(menu->secondSubPanel->isOpen);
}

}  // namespace
}  // namespace brenloch
