/*
 * Runs the start of a level task from request to close, with the content loaded from a local
 * server. Entering a zone makes a start possible, a request waits out a delay under the loading
 * window, and then the content is loaded and placed at an anchor. Buttons inside that content
 * finish the task or start it over. Other tests cover a refused download, a zone without content
 * and a player who leaves early, and check that the manager is no longer busy and the loading
 * window is closed afterwards.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "platform/content/AssetReference.h"
#include "platform/core/app/Settings.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/object/Transform.h"
#include "platform/ui/controls/Button.h"
#include "src/foundation/windows/UiModeController.h"
#include "src/foundation/windows/UiWindow.h"
#include "src/foundation/windows/WindowManager.h"
#include "src/gameplay/tasks/ChecklistAction.h"
#include "src/gameplay/tasks/ChecklistItem.h"
#include "src/gameplay/tasks/LevelTaskManager.h"
#include "src/gameplay/tasks/TaskZone.h"
#include "tests/src/foundation/windows/WindowScene.h"
#include "tests/support/EngineWorld.h"
#include "tests/support/ScopedEnvironmentVariable.h"
#include "tests/support/TestContentServer.h"
#include "tests/support/VectorExpectations.h"
#include "tests/support/foundation/ContentSandbox.h"
#include "tests/support/foundation/SaveStoreSandbox.h"

// Declared at global scope with C linkage, so that the linker looks for the plain function name;
// inside the namespace below it would also be visible only there.
extern "C" void BrenlochRegisterTypes();

namespace brenloch {
namespace {

using test::window_scene::MakeComponent;
using test::window_scene::MakeWindow;

constexpr const char* kTaskFlowRemoteKey = "Tasks/Remote";
constexpr const char* kTaskFlowRefusedKey = "Tasks/Refused";

// Task content: a root with a button that finishes the task and one that starts it over.
nlohmann::json TaskFlowContent() {
    // Objects refer to their parent by id, so both buttons hang under object 1, the root. Each
    // button shares its object with the component that reacts to it, which is the component
    // ButtonOf looks for.
    return {{"objects",
             {{{"id", 1}, {"name", "TaskContent"}},
              {{"id", 2},
               {"name", "Finish"},
               {"parent", 1},
               {"components", {{{"type", "Button"}}, {{"type", "ChecklistItem"}}}}},
              {{"id", 3},
               {"name", "Again"},
               {"parent", 1},
               {"components", {{{"type", "Button"}}, {{"type", "ChecklistAction"}}}}}}}};
}

// A level whose one zone is next, with its content on the loopback content server, the loading,
// play and payment windows, a UI mode controller, and the player standing in the zone.
class TaskStartFlowTest : public testing::Test {
protected:
    TaskStartFlowTest() {
        BrenlochRegisterTypes();  // the content's components are read by their scene names
        content.AddRemotePrefab(kTaskFlowRemoteKey, TaskFlowContent(), server);
        content.AddRemotePrefab(kTaskFlowRefusedKey, TaskFlowContent(), server);
        // Both keys get the same content, but the server answers 404 for this one's file, so a
        // failure in the test that uses it comes from the download and not from the content.
        server.Refuse(test::ContentSandbox::RemoteFileOf(kTaskFlowRefusedKey), 404);
        loading = NamedWindow(std::string(LevelTaskManager::kLoadingWindowName));
        MakeComponent<WindowManager>("Windows", [this](WindowManager& manager) {
            manager.windows = {loading, NamedWindow(std::string(UiModeController::kPlayWindowName)),
                               NamedWindow(std::string(LevelTaskManager::kPaymentWindowName))};
            for (auto& hud : manager.hudObjects)
                hud = engine::GameObject::Create("Hud");
        });
        modes = MakeComponent<UiModeController>("Modes");
        // Away from the origin, so that content placed at the anchor can be told from content left
        // at a default position.
        anchor->transform().SetPosition({4.0f, 0.0f, 2.0f});
    }

    static engine::Ref<UiWindow> NamedWindow(const std::string& name) {
        return MakeWindow<UiWindow>(name, [&](UiWindow& w) { w.windowName = name; });
    }

    // Builds the zone before the manager that lists it, then reports the entry by a direct call,
    // so no collider or physics step is involved. An empty key gives a zone without usable
    // content. The ASSERT ends only this helper and not the calling test.
    void EnterZoneWith(const std::string& key) {
        zone = MakeComponent<TaskZone>("Zone",
                                       [&](TaskZone& z) { z.taskContent = engine::AssetReference(key); });
        manager = MakeComponent<LevelTaskManager>("Tasks", [&](LevelTaskManager& m) {
            m.zones = {zone};
            m.contentAnchor = engine::Ref<engine::Transform>(anchor->transform());
        });
        manager->OnZoneEntered(*zone);
        ASSERT_TRUE(manager->promptsShown());
    }

    // Requests the start and waits until the task opened or the attempt ended.
    bool StartAndWait() {
        manager->RequestStart();
        world.Step();
        // One step is enough to turn the request into a running attempt; the loading window is
        // already open at this point, before the start delay has passed.
        EXPECT_TRUE(manager->busy());
        EXPECT_TRUE(loading->isOpen);
        world.StepSeconds(LevelTaskManager::kStartDelaySeconds);
        // Ends on success and on failure alike: either the content root appears or busy is
        // cleared. A true result therefore doesn't mean that the task opened, and callers have to
        // check contentRoot themselves.
        return world.StepUntil([&] { return manager->contentRoot() != nullptr || !manager->busy(); });
    }

    template <class T>
    engine::Ref<engine::Button> ButtonOf() const {
        // Needs opened content, because contentRoot is dereferenced without a check; tests call
        // this only after a successful start.
        return manager->contentRoot()->gameObject().GetComponentInChildren<T>(true)->button;
    }

    test::EngineWorld world{0.1};
    test::SaveStoreSandbox sandbox;
    test::ContentSandbox content;
    test::TestContentServer server;
    // Has to be declared after `server`, whose address it reads. Members are destroyed in reverse
    // order, so the variable is also restored before the server goes away.
    test::ScopedEnvironmentVariable contentServer{engine::Settings::VariableName("content_server_url"),
                                                  (server.url() + "/").c_str()};
    engine::Ref<UiWindow> loading;
    engine::Ref<UiModeController> modes;
    // Created by a member initializer, which runs after `world` is built and before the
    // constructor body moves the anchor.
    engine::Ref<engine::GameObject> anchor = engine::GameObject::Create("Anchor");
    engine::Ref<TaskZone> zone;
    engine::Ref<LevelTaskManager> manager;
};

TEST_F(TaskStartFlowTest, AStartWaitsUnderAnOpenPanelThenOpensTheContentAndItsFinishButtonClosesIt) {
    EnterZoneWith(kTaskFlowRemoteKey);
    modes->SetIsPanelOpen(true);
    manager->RequestStart();
    // Five frames of 0.1 s give the request ample time to start if the open panel did not hold it
    // back.
    world.Step(5);
    EXPECT_FALSE(manager->busy());
    EXPECT_TRUE(manager->startRequested()) << "the request stays pending";
    EXPECT_FALSE(loading->isOpen);
    modes->SetIsPanelOpen(false);

    ASSERT_TRUE(StartAndWait());
    ASSERT_NE(manager->contentRoot(), nullptr);
    EXPECT_TRUE(manager->busy());
    EXPECT_TRUE(manager->contentHandle().IsValid());
    test::ExpectNear(manager->contentRoot()->position(), {4.0f, 0.0f, 2.0f});
    // The loading window stays up for a number of frames after the content has appeared; the extra
    // step takes the count past that limit.
    world.Step(LevelTaskManager::kLoadingWindowFrames + 1);
    EXPECT_FALSE(loading->isOpen);

    // A copy taken before the close, so that the old handle can still be asked about its validity
    // once the manager has let go of its own.
    const auto handle = manager->contentHandle();
    ButtonOf<ChecklistItem>()->onClick().Invoke();
    EXPECT_TRUE(loading->isOpen);
    // The extra 0.2 s are two frames, in which the close can be carried out after its delay has
    // run out.
    world.StepSeconds(LevelTaskManager::kCloseDelaySeconds + 0.2);
    EXPECT_FALSE(manager->busy());
    EXPECT_EQ(manager->contentRoot(), nullptr);
    // Instances carry the prefab's name with "(Clone)" added, so this search would find a copy
    // that had outlived the close.
    EXPECT_EQ(engine::GameObject::Find("TaskContent(Clone)"), nullptr);
    EXPECT_FALSE(handle.IsValid()) << "released on close";
    EXPECT_FALSE(loading->isOpen);
}

TEST_F(TaskStartFlowTest, ARestartLoadsAFreshCopyAndReleasesThePreviousHandle) {
    EnterZoneWith(kTaskFlowRemoteKey);
    ASSERT_TRUE(StartAndWait());
    ASSERT_NE(manager->contentRoot(), nullptr);
    const auto first = manager->contentHandle();
    // Kept as a bare address for comparison only. The object behind it goes away during the
    // restart, so it must not be dereferenced later.
    const engine::Transform* firstRoot = manager->contentRoot().get();

    ButtonOf<ChecklistAction>()->onClick().Invoke();
    // A restart has two waits, one before the old content closes and one before the new content
    // opens, so both are added, plus one frame.
    world.StepSeconds(LevelTaskManager::kRestartDelaySeconds + LevelTaskManager::kReopenDelaySeconds + 0.1);
    ASSERT_TRUE(world.StepUntil([&] { return manager->contentRoot() != nullptr; }));
    EXPECT_NE(manager->contentRoot().get(), firstRoot);
    EXPECT_FALSE(first.IsValid());
    EXPECT_TRUE(manager->contentHandle().IsValid());
    EXPECT_TRUE(manager->busy());
}

TEST_F(TaskStartFlowTest, AFailedLoadLogsReleasesClearsBusyAndClosesTheLoadingWindow) {
    EnterZoneWith(kTaskFlowRefusedKey);
    // True here because the attempt ended, not because content opened; the lines below tell the
    // two apart.
    ASSERT_TRUE(StartAndWait());
    EXPECT_EQ(manager->contentRoot(), nullptr);
    EXPECT_FALSE(manager->busy());
    EXPECT_FALSE(loading->isOpen);
    EXPECT_FALSE(manager->contentHandle().IsValid());
    EXPECT_TRUE(world.log().Contains(engine::LogLevel::Error, "loading the task content failed"));
}

TEST_F(TaskStartFlowTest, AZoneWithoutValidContentLogsClearsBusyAndClosesTheLoadingWindow) {
    EnterZoneWith("");
    ASSERT_TRUE(StartAndWait());
    EXPECT_FALSE(manager->busy());
    EXPECT_FALSE(loading->isOpen);
    EXPECT_TRUE(world.log().Contains(engine::LogLevel::Error, LevelTaskManager::kNoContentSuffix));
    // Shows that the failed attempt left nothing behind that blocks a new one. Busy is checked
    // right after the first step, while the start delay is still running.
    manager->RequestStart();
    world.Step();
    EXPECT_TRUE(manager->busy()) << "a later request can start again";
}

TEST_F(TaskStartFlowTest, LeavingTheZoneDuringTheStartDelayOpensNothingAndBlamesNoContent) {
    EnterZoneWith(kTaskFlowRemoteKey);
    manager->RequestStart();
    world.Step();
    // Leaves after the attempt has become busy but before its delay is over, so the manager finds
    // no current zone when the delay ends.
    manager->OnZoneExited(*zone);
    world.StepSeconds(LevelTaskManager::kStartDelaySeconds + 0.2);

    EXPECT_EQ(manager->contentRoot(), nullptr);
    EXPECT_FALSE(manager->busy());
    EXPECT_FALSE(loading->isOpen);
    // The zone does have content, so the error for missing content would be misleading; an info
    // line about the early exit is expected in its place.
    EXPECT_FALSE(world.log().Contains(engine::LogLevel::Error, LevelTaskManager::kNoContentSuffix));
    EXPECT_TRUE(world.log().Contains(engine::LogLevel::Info, LevelTaskManager::kZoneLeftBeforeStart));
}

}  // namespace
}  // namespace brenloch
