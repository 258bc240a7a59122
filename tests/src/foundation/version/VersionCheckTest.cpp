/*
 * Checks the version check at three levels: comparing version texts, a checker fed by a scripted
 * source, and the scene component with a fake backend and a dialog. The outcome of a lower level
 * steers the next: a text that parses as newer than the installed 1.2.3 becomes a reported record,
 * and the component turns that record into a notice, a dialog and a pass or stop result. The
 * checks are asynchronous, so tests set the answer first, start the check, and step frames before
 * reading the result. The installed version and the fake backend are set up before the component
 * is created.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/app/Application.h"
#include "src/foundation/backend/BackendProtocol.h"
#include "src/foundation/save/records/JsonRecord.h"
#include "src/foundation/version/VersionCheck.h"
#include "src/foundation/version/VersionCheckHandler.h"
#include "src/foundation/version/VersionChecker.h"
#include "src/foundation/version/VersionNumber.h"
#include "tests/src/foundation/windows/WindowScene.h"
#include "tests/support/CallbackOwner.h"
#include "tests/support/foundation/FakeBackend.h"
#include "tests/support/foundation/FrameDriver.h"
#include "tests/support/foundation/SaveStoreSandbox.h"

namespace {

using brenloch::VersionCheck;
using brenloch::VersionChecker;
using brenloch::VersionNumber;
using brenloch::VersionRecord;
using engine::LogLevel;

// The expected value is the sign of a compared with b, or empty when either text holds no usable
// version.
struct CompareCase {
    std::string a;
    std::string b;
    std::optional<int> expected;
};

TEST(VersionNumberTest, ComparesNumberByNumberAndRefusesBrokenTexts) {
    // Missing numbers count as zero, so 1.2.0 equals 1.2. Numbers compare by value, not as text,
    // so 1.9 is below 1.10, and the first difference decides, so 1.3 beats 1.2.3. In "v2.0 (build
    // 7)" the 7 is ignored because 2.0 has more numbers. 99999999999 does not fit in 32 bits and
    // makes the text unusable instead of wrapping round.
    const std::vector<CompareCase> cases = {
        {"1.2.0", "1.2", 0},          {"1.9", "1.10", -1},           {"1.3", "1.2.3", 1},
        {"v2.0 (build 7)", "1.9", 1}, {"1..2", "1.0", std::nullopt}, {"1.0", "", std::nullopt},
        {"  ", "1.0", std::nullopt},  {"beta", "1.0", std::nullopt}, {"99999999999.1", "1.0", std::nullopt},
    };
    for (const CompareCase& c : cases)
        EXPECT_EQ(VersionNumber::TryCompare(c.a, c.b), c.expected) << c.a << " vs " << c.b;
}

TEST(VersionNumberTest, PrefersTheLastRunWithTheMostNumbers) {
    // 1.2 and 3.4 tie with two numbers each, so the later one wins, and the 5 loses although it
    // comes last. In the second text the 2 of rc2 loses to the three numbers of 4.0.1 for the same
    // reason.
    EXPECT_THAT(VersionNumber::TryParse("1.2 then 3.4 then 5"),
                testing::Optional(testing::ElementsAre(3, 4)));
    EXPECT_THAT(VersionNumber::TryParse("release 4.0.1-rc2"),
                testing::Optional(testing::ElementsAre(4, 0, 1)));
}

// A version source the test scripts.
class ScriptedSource : public brenloch::IVersionSource {
public:
    // The co_return makes this a coroutine, so the exception is handed to the task's promise and
    // does not leave the function as an ordinary throw.
    engine::Task<std::optional<VersionRecord>> Fetch() override {
        if (fails)
            throw std::runtime_error("source broke");
        co_return reply;
    }
    std::optional<VersionRecord> reply;
    bool fails = false;
};

class VersionCheckerTest : public ::testing::Test {
protected:
    // Runs one complete check against the given version; no value stands for a backend record
    // without a version. Two frames have to be enough for the task to finish, as the result is
    // read without asking whether it has.
    std::optional<VersionRecord> Check(std::optional<std::string> backendVersion) {
        source->reply = VersionRecord{std::move(backendVersion), nullptr, false};
        auto task = checker.CheckAsync();
        world.Step(2);
        return task.Result();
    }

    brenloch::test::EngineWorld world;
    // Must stay above the checker, whose initialiser uses it: members are initialised in the order
    // of their declaration.
    std::shared_ptr<ScriptedSource> source = std::make_shared<ScriptedSource>();
    VersionChecker checker{source, "1.2.3"};
};

TEST_F(VersionCheckerTest, OnlyANewerVersionIsReported) {
    EXPECT_TRUE(Check("1.3").has_value());
    EXPECT_FALSE(Check("1.2.3.0").has_value());
    EXPECT_FALSE(Check("1.2").has_value());
    EXPECT_FALSE(Check(std::nullopt).has_value());
    EXPECT_FALSE(Check(" ").has_value());
    EXPECT_EQ(world.log().Count(LogLevel::Warning), 0u);
}

TEST_F(VersionCheckerTest, UnparseableVersionWarnsWithBothTexts) {
    EXPECT_FALSE(Check("1..2").has_value());
    ASSERT_EQ(world.log().Count(LogLevel::Warning), 1u);
    EXPECT_TRUE(world.log().Contains(LogLevel::Warning, "'1..2' with the installed version '1.2.3'"));
}

// The checker catches the exception, so reading the result gives an empty value and does not
// throw.
TEST_F(VersionCheckerTest, FailingSourceIsLoggedAndCountsAsNoUpdate) {
    source->fails = true;
    auto task = checker.CheckAsync();
    world.Step();
    EXPECT_FALSE(task.Result().has_value());
    EXPECT_TRUE(world.log().Contains(LogLevel::Exception, "source broke"));
}

// The version check of a scene against the fake backend.
class VersionCheckTest : public ::testing::Test {
protected:
    VersionCheckTest() {
        backend.Install();
        engine::Application::SetVersion("1.2.3");
        dialog = brenloch::test::window_scene::MakeWindow<brenloch::DialogPopup>(
            "Dialog", [](brenloch::DialogPopup& d) {
                d.messageText = engine::GameObject::Create("Message")->AddComponent<engine::Text>();
                d.confirmButton = engine::GameObject::Create("Confirm")->AddComponent<engine::Button>();
                d.dismissButton = engine::GameObject::Create("Dismiss")->AddComponent<engine::Button>();
            });
        // Hidden from the start, as a dialog nobody has asked for yet.
        dialog->gameObject().SetActive(false);
        check =
            brenloch::test::window_scene::MakeComponent<VersionCheck>("VersionCheck", [&](VersionCheck& c) {
                c.dialog = dialog;
                c.settings.storePageId = "brenloch";
            });
        check->UpdateRequired().Add(brenloch::test::CallbackOwner(), [this] { ++updateNotices; });
    }
    // The body runs before the members are destroyed, so pending web requests can still finish
    // against a living world and backend. The reset keeps the version set here from leaking into
    // other tests.
    ~VersionCheckTest() override {
        brenloch::test::DrainWebRequests(world);
        engine::Application::ResetState();
    }

    // Scripts a successful reply holding the record as JSON. Call it before CheckAsync, so that
    // the request finds the answer in place.
    void BackendVersion(const std::string& version, bool mandatory) {
        backend.SetScript(brenloch::BackendProtocol::kVersionPath,
                          {200, brenloch::ToIndentedJsonText(VersionRecord{version, nullptr, mandatory})});
    }
    bool RunUntil(const std::function<bool()>& done) { return brenloch::test::RunFramesUntil(world, done); }

    brenloch::test::EngineWorld world;
    brenloch::test::SaveStoreSandbox sandbox;
    brenloch::test::FakeBackend backend;
    engine::Ref<brenloch::DialogPopup> dialog;
    engine::Ref<VersionCheck> check;
    int updateNotices = 0;
};

TEST_F(VersionCheckTest, SameVersionPassesWithoutADialog) {
    // The extra zero makes the texts differ while the versions are equal, so a plain text
    // comparison would fail here.
    BackendVersion("1.2.3.0", false);
    auto result = check->CheckAsync();
    ASSERT_TRUE(RunUntil([&] { return result.IsCompleted(); }));
    EXPECT_TRUE(result.Result());
    EXPECT_EQ(updateNotices, 0);
    EXPECT_FALSE(dialog->isOpen);
}

// Being offline must not lock the player out, so a failed request gives the same result as no
// update.
TEST_F(VersionCheckTest, UnreachableBackendPasses) {
    backend.Stop();
    auto result = check->CheckAsync();
    ASSERT_TRUE(RunUntil([&] { return result.IsCompleted(); }));
    EXPECT_TRUE(result.Result());
}

TEST_F(VersionCheckTest, MandatoryUpdateStopsBehindAOneButtonDialog) {
    BackendVersion("2.0", true);
    auto result = check->CheckAsync();
    // The check completes with false while the dialog is still open: a mandatory update does not
    // wait for an answer, since none could let the player pass.
    ASSERT_TRUE(RunUntil([&] { return result.IsCompleted(); }));
    EXPECT_FALSE(result.Result());
    EXPECT_EQ(updateNotices, 1);
    EXPECT_TRUE(dialog->isOpen);
    EXPECT_TRUE(dialog->oneButton);
}

TEST_F(VersionCheckTest, OptionalUpdatePassesOnlyOnceTheDialogCloses) {
    BackendVersion("1.3", false);
    auto result = check->CheckAsync();
    ASSERT_TRUE(RunUntil([&] { return dialog->isOpen; }));
    // The extra frames show that the check is really waiting for the dialog and not just a frame
    // behind. The notice has been raised by then, before the player answers.
    world.Step(5);
    EXPECT_FALSE(result.IsCompleted());
    EXPECT_EQ(updateNotices, 1);

    dialog->dismissButton->onClick().Invoke();
    // Closing the dialog does not complete the check in the same call; the waiting check gets a
    // frame to notice it.
    world.Step();
    ASSERT_TRUE(result.IsCompleted());
    EXPECT_TRUE(result.Result());
}

TEST_F(VersionCheckTest, ConfirmOpensTheStorePageEachTimeAndKeepsTheDialog) {
    BackendVersion("2.0", true);
    auto result = check->CheckAsync();
    ASSERT_TRUE(RunUntil([&] { return result.IsCompleted(); }));
    dialog->confirmButton->onClick().Invoke();
    dialog->confirmButton->onClick().Invoke();
    const std::string address = std::string(brenloch::VersionCheckHandler::kStoreAddressPrefix) + "brenloch";
    EXPECT_EQ(engine::Application::lastOpenedUrl(), address);
    // The last opened address looks the same after one click or two, so the log entries that
    // mention it are counted to prove that both clicks opened the page.
    std::size_t opened = 0;
    for (const auto& entry : world.log().entries())
        opened += entry.message.find(address) != std::string::npos ? 1 : 0;
    EXPECT_EQ(opened, 2u);
    EXPECT_TRUE(dialog->isOpen);
}

}  // namespace
