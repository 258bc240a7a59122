#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/core/app/Application.h"
#include "platform/core/app/Screen.h"
#include "platform/core/assets/InputFile.h"
#include "platform/core/assets/JsonText.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/object/Transform.h"
#include "platform/core/object/World.h"
#include "platform/core/scene/SceneFileReader.h"
#include "platform/input/events/InputEvent.h"
#include "platform/ui/controls/Selectable.h"
#include "src/foundation/backend/BackendProtocol.h"
#include "src/foundation/save/SaveStore.h"
#include "src/foundation/save/records/JsonRecord.h"
#include "src/foundation/save/records/ProfileRecord.h"
#include "src/foundation/version/VersionCheckHandler.h"
#include "src/foundation/version/VersionRecord.h"
#include "src/foundation/windows/UiWindow.h"
#include "src/ui/account/flow/AppFlowPresenter.h"
#include "src/ui/account/panels/ScalePanel.h"
#include "src/ui/account/screens/UserListPanel.h"
#include "tests/support/BundledContent.h"
#include "tests/support/ControlClicks.h"
#include "tests/support/EngineWorld.h"
#include "tests/support/FreshInput.h"
#include "tests/support/KeyboardTyping.h"
#include "tests/support/ProjectPaths.h"
#include "tests/support/foundation/FakeBackend.h"
#include "tests/support/foundation/FrameDriver.h"
#include "tests/support/foundation/SaveStoreSandbox.h"

namespace brenloch {
namespace {

// Long enough for any window's fade and any panel's scale to end after a click.
constexpr double kSettleSeconds = 0.4;
// The player's default window, where the canvases scale their full-HD layout down.
constexpr int kWindowWidth = 1280;
constexpr int kWindowHeight = 720;
// The back control of a window that any click dismisses.
constexpr const char* kAnyClick = "";

// A scene of a bundle, or a scene file of its own (no scene named).
struct BundledScene {
    const char* file;
    const char* scene = nullptr;

    nlohmann::json Read() const {
        const std::filesystem::path path = test::SourceDir() / file;
        const nlohmann::json read = engine::JsonText::Parse(
            engine::InputFile::Read(path, engine::InputFileLimit::kContent), path.string());
        return scene != nullptr ? read.at("scenes").at(scene) : read;
    }
};
const BundledScene kAccountScene{"content/bundles/loading.bundle.json", "scenes/Account.scene.json"};
const BundledScene kLoadingScene{"content/bundles/loading.bundle.json", "scenes/Loading.scene.json"};
const BundledScene kTitleMenuScene{"content-server/titlemenu.bundle.json", "scenes/TitleMenu.scene.json"};
const BundledScene kLevelOneScene{"content/bundles/levels.bundle.json", "scenes/Level1.scene.json"};

using Road = std::function<void(test::EngineWorld&)>;

// The backend's answer to the loading scene's version check: a version newer than the installed one.
struct UpdateReply {
    const char* version;
    bool mandatory;
};

// A state of a bundled scene a player reaches, with its window or panel open: the road there from the
// scene's start, and the control that leads back to the window it came from (none for the first one).
struct SceneState {
    const char* name;
    const BundledScene* scene;
    bool signedIn;
    Road road;
    const char* shown;
    std::optional<const char*> back;
    const char* backTo = "";
    // Whether the window stays open under the one its way back opens.
    bool staysUnder = false;
    // Played in the player's default window rather than on the full-HD screen of a headless run.
    bool inWindow = false;
    // What the backend answers the version check with; no backend answers without one.
    std::optional<UpdateReply> update = std::nullopt;
};

std::ostream& operator<<(std::ostream& out, const SceneState& state) {
    return out << state.name;
}

// Clicks the controls one after another, each once the click before has settled.
Road Clicks(std::vector<std::string> names) {
    return [names](test::EngineWorld& world) {
        for (const std::string& name : names) {
            test::ClickControlNamed(world, name);
            world.StepSeconds(kSettleSeconds);
        }
    };
}

// Presses and releases the key, then lets what it opened settle.
Road Presses(engine::Key key) {
    return [key](test::EngineWorld& world) {
        test::TypeInFrame(world, {engine::InputEvent::KeyDown(key)});
        world.StepSeconds(kSettleSeconds);
    };
}

// Shows the object, as the level's terminal shows its code editor.
Road Activates(std::string name) {
    return [name](test::EngineWorld& world) {
        for (const engine::Ref<engine::Transform>& transform :
             engine::Object::FindObjectsOfType<engine::Transform>(true)) {
            if (transform->gameObject().name() == name) {
                transform->gameObject().SetActive(true);
                break;
            }
        }
        world.StepSeconds(kSettleSeconds);
    };
}

// The road there, then the account flow shows the panel as the backend's reply would have it.
Road ThenFlowShows(Road road, engine::Ref<MessagePanel> (*panel)(const AppFlowPresenter&)) {
    return [road, panel](test::EngineWorld& world) {
        road(world);
        const auto flow = engine::Object::FindObjectOfType<AppFlowPresenter>();
        ASSERT_NE(flow, nullptr);
        flow->ShowPanel(panel(*flow).get());
        world.StepSeconds(kSettleSeconds);
    };
}

template <auto Panel>
engine::Ref<MessagePanel> FlowPanel(const AppFlowPresenter& flow) {
    return flow.*Panel;
}

// Whether the window or panel on the named object is open.
bool IsShown(const std::string& name) {
    const engine::GameObject* object = engine::GameObject::Find(name).get();
    if (object == nullptr)
        return false;
    if (const auto window = object->GetComponent<UiWindow>())
        return window->isOpen;
    if (const auto panel = object->GetComponent<ScalePanel>())
        return panel->visible();
    return object->activeInHierarchy();
}

// Waits for the window that the backend's reply opens, then lets its fade end.
Road UntilShown(std::string name) {
    return [name](test::EngineWorld& world) {
        ASSERT_TRUE(world.StepUntil([&] { return IsShown(name); })) << name << " never opens";
        world.StepSeconds(kSettleSeconds);
    };
}

// One run of a bundled scene from its start, with fresh input, a fresh engine world, a fresh save
// (holding a signed-in profile when asked), a backend on loopback when the state has a version to answer
// with, and the screen of the state, then the road to the state.
class SceneRun {
public:
    explicit SceneRun(const SceneState& state) {
        if (state.inWindow)
            engine::Screen::SetResolution(kWindowWidth, kWindowHeight, false);
        if (state.signedIn)
            SaveStore::SaveAll(
                ProfileRecord{.sessionToken = "token", .serverProfile = ServerProfile{.name = "Ada"}});
        if (state.update)
            AnswerVersionCheck(*state.update);
        engine::SceneFileReader::Load(state.scene->Read(), state.scene->file,
                                      {.sceneHandle = engine::World::Current().activeSceneHandle()});
        world.StepSeconds(kSettleSeconds);
        if (state.road)
            state.road(world);
    }

    // The screen outlives engine resets; a run sets it (the window's size, or the settings' Resolution).
    ~SceneRun() {
        if (backend)
            test::DrainWebRequests(world);
        engine::Screen::ResetState();
    }
    SceneRun(const SceneRun&) = delete;
    SceneRun& operator=(const SceneRun&) = delete;

    test::FreshInput input;
    test::EngineWorld world;
    test::SaveStoreSandbox save;
    std::optional<test::FakeBackend> backend;

private:
    void AnswerVersionCheck(const UpdateReply& reply) {
        backend.emplace();
        backend->Install();
        backend->SetScript(BackendProtocol::kVersionPath,
                           {200, ToIndentedJsonText(VersionRecord{reply.version, nullptr, reply.mandatory})});
    }
};

bool OnScreen(const engine::Vector2& point) {
    return point.x >= 0.0f && point.y >= 0.0f && point.x < static_cast<float>(engine::Screen::width()) &&
           point.y < static_cast<float>(engine::Screen::height());
}

const Road kAtStart;
const Road kToLogin = Clicks({"Sign-in Button"});
const Road kToCodeSignIn = Clicks({"Sign-in Button", "Sign In With Code"});
const Road kToUserList = ThenFlowShows(kToCodeSignIn, &FlowPanel<&AppFlowPresenter::userListPanel>);

// The user list showing a page of three users, as the backend's reply to a code sign-in has it.
void ShowThreeUsers(test::EngineWorld& world) {
    kToUserList(world);
    UserPage page{.users = std::vector<UserRecord>{{.userId = "1", .firstName = "Ada", .selectable = true},
                                                   {.userId = "2", .firstName = "Ben", .selectable = true},
                                                   {.userId = "3", .firstName = "Cai", .selectable = true}},
                  .pagination = Pagination{.currentPage = 1, .pageSize = 3, .totalItems = 6, .totalPages = 2},
                  .addAllowed = true};
    engine::Object::FindObjectOfType<UserListPanel>()->Populate(page);
    world.StepSeconds(kSettleSeconds);
}

const SceneState kStates[] = {
    {"AccountMenu", &kAccountScene, false, kAtStart, "AccountMenu", std::nullopt},
    {"LoginPanel", &kAccountScene, false, kToLogin, "Login Panel", "Login Back", "AccountMenu"},
    {"IdentifierPanel", &kAccountScene, false, kToCodeSignIn, "Identifier Panel", "Identifier Back",
     "AccountMenu"},
    {"VerificationPanel", &kAccountScene, false,
     ThenFlowShows(kToCodeSignIn, &FlowPanel<&AppFlowPresenter::verificationPanel>), "Verification Panel",
     "Verification Back", "Identifier Panel"},
    {"RegistrationPanel", &kAccountScene, false,
     ThenFlowShows(kToCodeSignIn, &FlowPanel<&AppFlowPresenter::registrationPanel>), "Registration Panel",
     std::nullopt},
    {"UserListPanel", &kAccountScene, false, kToUserList, "User List Panel", std::nullopt},
    {"UserListWithUsers", &kAccountScene, false, ShowThreeUsers, "User List Panel", std::nullopt},
    {"NewUserPanel", &kAccountScene, false,
     [](test::EngineWorld& world) {
         kToUserList(world);
         Clicks({"Add User"})(world);
     },
     "New User Panel", "New User Back", "User List Panel"},
    {"WelcomePanel", &kAccountScene, false,
     ThenFlowShows(kToLogin, &FlowPanel<&AppFlowPresenter::welcomePanel>), "Welcome Panel", std::nullopt},
    {"ConfirmPanel", &kAccountScene, false,
     ThenFlowShows(kToCodeSignIn, &FlowPanel<&AppFlowPresenter::confirmPanel>), "Confirm Panel",
     std::nullopt},
    // A guest's account menu opens the start screen again under it.
    {"GuestStartScreen", &kAccountScene, false, Clicks({"Guest Button"}), "StartScreen", "Account Button",
     "AccountMenu", true},
    {"SignedInStartScreen", &kAccountScene, true, kAtStart, "StartScreen", std::nullopt},
    {"ProfileWindow", &kAccountScene, true, Clicks({"Account Button"}), "ProfileWindow", "Account Button",
     "StartScreen"},
    {"TitleMenu", &kTitleMenuScene, false, kAtStart, "Title Menu", std::nullopt},
    {"TitleMenuInTheWindow", &kTitleMenuScene, false, kAtStart, "Title Menu", std::nullopt, "", false, true},
    {"LoginPanelInTheWindow", &kAccountScene, false, kToLogin, "Login Panel", "Login Back", "AccountMenu",
     false, true},
    {"Settings", &kTitleMenuScene, false, Clicks({"Settings Button"}), "Settings", "Settings Back",
     "Title Menu"},
    {"Credits", &kTitleMenuScene, false, Clicks({"Credits Button"}), "Credits", kAnyClick, "Title Menu"},
    {"CreditsBackButton", &kTitleMenuScene, false, Clicks({"Credits Button"}), "Credits", "Credits Back",
     "Title Menu"},
    {"LevelProgress", &kTitleMenuScene, false, Clicks({"Progress Button"}), "Level Progress", "Progress Back",
     "Title Menu"},
    {"LevelMenu", &kLevelOneScene, false, Presses(engine::Key::M), "Level Menu", std::nullopt},
    {"CodeEditor", &kLevelOneScene, false, Activates("Code Editor"), "Code Editor", std::nullopt},
    {"LevelMenuInTheWindow", &kLevelOneScene, false, Presses(engine::Key::M), "Level Menu", std::nullopt, "",
     false, true},
    {"CodeEditorInTheWindow", &kLevelOneScene, false, Activates("Code Editor"), "Code Editor", std::nullopt,
     "", false, true},
    {"MandatoryUpdate", &kLoadingScene, false, UntilShown("Update Dialog"), "Update Dialog", std::nullopt, "",
     false, false, UpdateReply{"2.0", true}},
    // Closing an optional update lets the loading go on.
    {"OptionalUpdate", &kLoadingScene, false, UntilShown("Update Dialog"), "Update Dialog", "Later Button",
     "Loading Panel", false, false, UpdateReply{"1.1", false}},
};

// The states a player leaves by a way back.
std::vector<SceneState> StatesWithAWayBack() {
    std::vector<SceneState> states;
    for (const SceneState& state : kStates) {
        if (state.back)
            states.push_back(state);
    }
    return states;
}

// The title menu's windows, which Escape leaves as their way back does.
std::vector<SceneState> TitleMenuWindows() {
    std::vector<SceneState> states;
    for (const SceneState& state : StatesWithAWayBack()) {
        if (state.scene == &kTitleMenuScene && std::string(*state.back) != kAnyClick)
            states.push_back(state);
    }
    return states;
}

class ClickableScenesTest : public testing::TestWithParam<SceneState> {
protected:
    test::BundledContent content_;
};

using WayBackTest = ClickableScenesTest;
using EscapeTest = ClickableScenesTest;

TEST_P(ClickableScenesTest, EveryControlTakesTheClickWhereItIsDrawn) {
    const SceneState& state = GetParam();
    // Each click has a fresh run of the road, which lays out the same controls in the same order.
    std::size_t count = 0;
    for (std::size_t next = 0; next == 0 || next < count; ++next) {
        SceneRun run(state);
        const std::vector<engine::Ref<engine::Selectable>> controls = test::ClickableControls();
        if (next == 0) {
            ASSERT_TRUE(IsShown(state.shown)) << state.shown << " is not open";
            count = controls.size();
            if (count == 0)
                return;
        }
        ASSERT_EQ(controls.size(), count) << "another run of the road shows other controls";
        engine::GameObject& control = controls[next]->gameObject();
        const std::string name = control.name();
        const test::ClickOutcome outcome = test::ClickControl(run.world, *controls[next]);
        EXPECT_TRUE(OnScreen(outcome.point))
            << "'" << name << "' is drawn at (" << outcome.point.x << ", " << outcome.point.y
            << "), off the screen of " << engine::Screen::width() << " x " << engine::Screen::height();
        EXPECT_EQ(outcome.reachedObject.get(), &control)
            << "the click at (" << outcome.point.x << ", " << outcome.point.y << ") on '" << name
            << "' is caught by '" << outcome.caughtBy << "' and reaches '" << outcome.reached << "'";
    }
}

TEST_P(WayBackTest, OpensTheWindowItCameFrom) {
    const SceneState& state = GetParam();
    SceneRun run(state);
    ASSERT_TRUE(IsShown(state.shown)) << state.shown << " is not open";
    if (std::string(*state.back).empty())
        test::ClickAt(run.world, {960, 540});
    else
        test::ClickControlNamed(run.world, *state.back);
    run.world.StepSeconds(kSettleSeconds);
    EXPECT_TRUE(IsShown(state.backTo))
        << "back from " << state.shown << " leaves " << state.backTo << " closed";
    if (!state.staysUnder) {
        EXPECT_FALSE(IsShown(state.shown)) << state.shown << " stays open after its way back";
    }
}

TEST_P(EscapeTest, OpensTheWindowItCameFrom) {
    const SceneState& state = GetParam();
    SceneRun run(state);
    ASSERT_TRUE(IsShown(state.shown)) << state.shown << " is not open";
    Presses(engine::Key::Escape)(run.world);
    EXPECT_TRUE(IsShown(state.backTo))
        << "Escape on " << state.shown << " leaves " << state.backTo << " closed";
    EXPECT_FALSE(IsShown(state.shown)) << state.shown << " stays open after Escape";
}

class MandatoryUpdateTest : public testing::Test {
protected:
    test::BundledContent content_;
};

// A mandatory update has no way on but the store: its one button, clicked where it is drawn, opens the
// store page, and neither that nor a click beside the dialog closes it or lets the loading go on.
TEST_F(MandatoryUpdateTest, ItsButtonOpensTheStorePageAndTheDialogStays) {
    const auto state = std::find_if(std::begin(kStates), std::end(kStates), [](const SceneState& candidate) {
        return std::string(candidate.name) == "MandatoryUpdate";
    });
    ASSERT_NE(state, std::end(kStates));
    SceneRun run(*state);
    test::ClickControlNamed(run.world, "Update Button");
    test::ClickAt(run.world, {100, 100});
    run.world.StepSeconds(kSettleSeconds);
    EXPECT_EQ(engine::Application::lastOpenedUrl(),
              std::string(VersionCheckHandler::kStoreAddressPrefix) + "brenloch");
    EXPECT_TRUE(IsShown("Update Dialog"));
    EXPECT_FALSE(IsShown("Later Button"));
    EXPECT_FALSE(IsShown("Loading Panel"));
}

std::string StateName(const testing::TestParamInfo<SceneState>& info) {
    return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(BundledScenes, ClickableScenesTest, testing::ValuesIn(kStates), StateName);
INSTANTIATE_TEST_SUITE_P(BundledScenes, WayBackTest, testing::ValuesIn(StatesWithAWayBack()), StateName);
INSTANTIATE_TEST_SUITE_P(TitleMenu, EscapeTest, testing::ValuesIn(TitleMenuWindows()), StateName);

}  // namespace
}  // namespace brenloch
