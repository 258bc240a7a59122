/*
 * Checks named axes at two levels: how a JSON text or file becomes a list of axis entries, and
 * what Input::GetAxis returns frame by frame once that file lies in the content folder. The
 * fixture makes a temporary folder the content root, resets the input system and then steps a
 * world with the given events queued. Key axes build on the value of the frame before, so their
 * expected tables must be read top to bottom.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/core/app/Debug.h"
#include "platform/core/assets/ContentFolder.h"
#include "platform/core/assets/InputFile.h"
#include "platform/core/loop/Time.h"
#include "platform/input/InputSystem.h"
#include "platform/input/legacy/Input.h"
#include "platform/input/legacy/InputAxesFile.h"
#include "tests/support/EngineWorld.h"
#include "tests/support/FreshInput.h"
#include "tests/support/ProjectPaths.h"
#include "tests/support/TempFolder.h"

namespace {

using engine::Input;
using engine::InputEvent;
using engine::Key;
using engine::LogLevel;

// The stream is a temporary, so the file is flushed and closed by the end of the statement and can
// be read straight after. Binary mode keeps the text byte for byte.
void WriteFile(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

// A content folder of its own with the axes file a test gives, frames of 0.1 s, fresh input devices.
class InputAxesTest : public ::testing::Test {
protected:
    // The body runs before the members are destroyed, so the content root no longer points into
    // content_ when that folder object goes away.
    ~InputAxesTest() override { engine::ContentFolder::Use(previousContent_); }

    void UseAxes(const std::string& axesJson) {
        WriteFile(content_.path() / engine::InputAxesFile::kContentPath, axesJson);
        UseContent(content_.path());
    }
    // The queued move is handled in the test's first Frame, ahead of that Frame's own events, so a
    // first move to (30, -10) counts in full.
    static void UseContent(const std::filesystem::path& folder) {
        engine::ContentFolder::Use(folder);
        engine::InputSystem::Reset();
        // The mouse's first position only places the pointer: it starts at the origin, so the tests'
        // positions are its moves.
        engine::InputSystem::QueueEvent(InputEvent::MouseMove({0, 0}));
    }
    void Frame(const std::vector<InputEvent>& events = {}) {
        for (const auto& event : events) {
            engine::InputSystem::QueueEvent(event);
        }
        world_.Step();
    }
    engine::LogCapture& log() { return world_.log(); }

private:
    // Read while the fixture is being constructed, before a test can switch the content root.
    std::filesystem::path previousContent_ = engine::ContentFolder::root();
    brenloch::test::FreshInput input_;
    brenloch::test::EngineWorld world_{0.1};
    brenloch::test::TempFolder content_;
};

// The two axes differ only in name and snap. At 0.1 s a frame, sensitivity 2 adds 0.2 while a key
// is held and gravity 4 takes away 0.4 after release.
constexpr const char* kKeyAxes = R"({"axes": [
    {"name": "Thrust", "kind": "keyPair", "positive": "d", "negative": ["a", "leftArrow"],
     "sensitivity": 2, "gravity": 4, "snap": true},
    {"name": "Drift", "kind": "keyPair", "positive": "d", "negative": ["a", "leftArrow"],
     "sensitivity": 2, "gravity": 4}]})";

TEST_F(InputAxesTest, KeyAxesRampAtTheSensitivityFallAtTheGravityAndSnapOnReversal) {
    UseAxes(kKeyAxes);
    struct Step {
        std::vector<InputEvent> events;
        float thrust;
        float drift;
    };
    const auto down = [](Key key) { return InputEvent::KeyDown(key); };
    const auto up = [](Key key) { return InputEvent::KeyUp(key); };
    // After release the value goes 1.0, 0.6, 0.2 and then stops at 0 instead of running on to
    // -0.2. On reversal Drift moves from 0.4 by 0.2 a frame to 0.2 and 0.0, while Thrust drops to
    // 0 first and shows -0.2 at once. With both sides held gravity applies, so Thrust goes from
    // -0.4 to 0.
    const std::vector<Step> steps = {
        {{down(Key::D)}, 0.2f, 0.2f},
        {{}, 0.4f, 0.4f},
        {{}, 0.6f, 0.6f},
        {{}, 0.8f, 0.8f},
        {{}, 1.0f, 1.0f},
        {{}, 1.0f, 1.0f},
        {{up(Key::D)}, 0.6f, 0.6f},
        {{}, 0.2f, 0.2f},
        {{}, 0.0f, 0.0f},
        {{down(Key::D)}, 0.2f, 0.2f},
        {{}, 0.4f, 0.4f},
        // Reversal: with snap from 0, without it from where the axis was.
        {{up(Key::D), down(Key::LeftArrow)}, -0.2f, 0.2f},
        {{}, -0.4f, 0.0f},
        // Both sides held count as neither.
        {{down(Key::D)}, 0.0f, 0.0f},
        {{up(Key::LeftArrow)}, 0.2f, 0.2f},
    };
    for (std::size_t i = 0; i < steps.size(); ++i) {
        Frame(steps[i].events);
        EXPECT_NEAR(Input::GetAxis("Thrust"), steps[i].thrust, 1e-5f) << "frame " << i + 1;
        EXPECT_NEAR(Input::GetAxis("Drift"), steps[i].drift, 1e-5f) << "frame " << i + 1;
    }
    EXPECT_TRUE(log().entries().empty());
}

// With the time scale at 0 a ramp on scaled time would stay at 0; two frames of 0.1 s at
// sensitivity 2 still give 0.4.
TEST_F(InputAxesTest, KeyAxesMoveOnUnscaledTimeWhileTheGameIsPaused) {
    UseAxes(kKeyAxes);
    engine::Time::SetTimeScale(0.0f);
    Frame({InputEvent::KeyDown(Key::D)});
    Frame();
    EXPECT_NEAR(Input::GetAxis("Thrust"), 0.4f, 1e-5f);
}

TEST_F(InputAxesTest, MouseAxesAreTheFramesMovementAndScrollTimesTheSensitivity) {
    UseAxes(R"({"axes": [{"name": "Look X", "kind": "mouseX", "sensitivity": 0.1},
                         {"name": "Look Y", "kind": "mouseY", "sensitivity": 0.1},
                         {"name": "Zoom", "kind": "wheel", "sensitivity": 0.5}]})");
    struct Step {
        std::vector<InputEvent> events;
        float x;
        float y;
        float zoom;
    };
    // Mouse axes start afresh each frame and aren't multiplied by the frame time. The third row
    // sums two moves, from (30, -10) to (50, 0), so x is 20 * 0.1 = 2. Scroll events add up too:
    // (1 + 2) * 0.5 = 1.5.
    const std::vector<Step> steps = {
        {{InputEvent::MouseMove({30, -10})}, 3.0f, -1.0f, 0.0f},
        {{}, 0.0f, 0.0f, 0.0f},
        {{InputEvent::MouseMove({40, -10}), InputEvent::MouseMove({50, 0})}, 2.0f, 1.0f, 0.0f},
        {{InputEvent::MouseScroll({0, -120})}, 0.0f, 0.0f, -60.0f},
        {{InputEvent::MouseScroll({0, 1}), InputEvent::MouseScroll({0, 2})}, 0.0f, 0.0f, 1.5f},
    };
    for (std::size_t i = 0; i < steps.size(); ++i) {
        Frame(steps[i].events);
        EXPECT_NEAR(Input::GetAxis("Look X"), steps[i].x, 1e-5f) << "frame " << i + 1;
        EXPECT_NEAR(Input::GetAxis("Look Y"), steps[i].y, 1e-5f) << "frame " << i + 1;
        EXPECT_NEAR(Input::GetAxis("Zoom"), steps[i].zoom, 1e-5f) << "frame " << i + 1;
    }
}

TEST_F(InputAxesTest, AMagnitudeBelowTheDeadZoneReadsZero) {
    UseAxes(R"({"axes": [{"name": "Fine", "kind": "mouseX", "sensitivity": 0.1, "deadZone": 0.5},
                         {"name": "Slow", "kind": "keyPair", "positive": "w", "negative": "s",
                          "sensitivity": 1, "deadZone": 0.25}]})");
    struct Step {
        std::vector<InputEvent> events;
        float fine;
        float slow;
    };
    // The dead zone is compared with the value after the sensitivity: 4 * 0.1 = 0.4 lies below 0.5
    // and reads 0, while the move from 4 to -2 gives -0.6. It hides the value but doesn't stop the
    // ramp: Slow reaches 0.1 and 0.2 unseen and appears as 0.3, past 0.25, in the third frame.
    const std::vector<Step> steps = {
        {{InputEvent::MouseMove({4, 0}), InputEvent::KeyDown(Key::W)}, 0.0f, 0.0f},
        {{InputEvent::MouseMove({-2, 0})}, -0.6f, 0.0f},
        {{}, 0.0f, 0.3f},
    };
    for (std::size_t i = 0; i < steps.size(); ++i) {
        Frame(steps[i].events);
        EXPECT_NEAR(Input::GetAxis("Fine"), steps[i].fine, 1e-5f) << "frame " << i + 1;
        EXPECT_NEAR(Input::GetAxis("Slow"), steps[i].slow, 1e-5f) << "frame " << i + 1;
    }
}

TEST_F(InputAxesTest, AnUnknownAxisLogsAnErrorNamingItAndReadsZero) {
    UseAxes(kKeyAxes);
    Frame({InputEvent::KeyDown(Key::D)});
    EXPECT_EQ(Input::GetAxis("Throttle"), 0.0f);
    EXPECT_TRUE(log().Contains(LogLevel::Error, "no axis 'Throttle'"));
    EXPECT_EQ(log().Count(LogLevel::Error), 1u);
}

TEST_F(InputAxesTest, AContentFolderWithoutAnAxesFileHasNoAxesAndSaysSoOnceForEachAxisAsked) {
    brenloch::test::TempFolder empty;
    UseContent(empty.path());
    Frame();
    // A missing axes file isn't reported until an axis is asked for.
    EXPECT_TRUE(log().entries().empty());
    // Six reads of two names must give two errors, so a missing name is reported at its first read
    // and not again.
    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_EQ(Input::GetAxis("Mouse X"), 0.0f);
        EXPECT_EQ(Input::GetAxis("Mouse Y"), 0.0f);
        Frame();
    }
    EXPECT_TRUE(
        log().Contains(LogLevel::Error, "no axis 'Mouse X'; the content folder has no input/InputAxes.json"));
    EXPECT_EQ(log().Count(LogLevel::Error), 2u) << "once for each axis, not at every frame's ask";
}

// Runs against the project's own content folder. Apart from the wheel, where a scroll of 120 must
// read 0.1, just the signs are checked, so the test doesn't fix the other sensitivities.
TEST_F(InputAxesTest, TheBundledAxesFileLoadsTheMouseAndMovementAxes) {
    UseContent(brenloch::test::SourceDir() / "content");
    Frame({InputEvent::KeyDown(Key::W), InputEvent::KeyDown(Key::LeftArrow), InputEvent::MouseMove({10, 20}),
           InputEvent::MouseScroll({0, 120})});
    EXPECT_GT(Input::GetAxis("Vertical"), 0.0f);
    EXPECT_LT(Input::GetAxis("Horizontal"), 0.0f);
    EXPECT_GT(Input::GetAxis("Mouse X"), 0.0f);
    EXPECT_GT(Input::GetAxis("Mouse Y"), 0.0f);
    EXPECT_NEAR(Input::GetAxis("Mouse ScrollWheel"), 0.1f, 1e-4f);
    EXPECT_TRUE(log().entries().empty());
}

TEST_F(InputAxesTest, BadEntriesOfTheContentFileAreLoggedAndTheRestLoads) {
    UseAxes(R"({"axes": [{"name": "Spin", "kind": "joystick"},
                         {"name": "Look X", "kind": "mouseX", "sensitivity": 1}]})");
    Frame({InputEvent::MouseMove({7, 0})});
    EXPECT_EQ(Input::GetAxis("Look X"), 7.0f);
    EXPECT_TRUE(log().Contains(LogLevel::Error, "InputAxes.json': axis 'Spin'"));
}

// One axis entry the file reader refuses, between two good ones, and a part of the error it logs.
struct BadEntryCase {
    // Raw JSON spliced into the list, so it needn't be an object; the first row is a bare number.
    const char* entry;
    const char* error;
};

class InputAxesFileBadEntry : public ::testing::TestWithParam<BadEntryCase> {};

TEST_P(InputAxesFileBadEntry, IsLoggedWithTheFileAndTheAxisAndTheOthersLoad) {
    engine::LogCapture log;
    // The bad entry goes second, which is why messages about an entry without a name say "axis 2":
    // the count starts at 1.
    const std::string text = std::string(R"({"axes": [{"name": "Good", "kind": "mouseX"}, )") +
                             GetParam().entry + R"(, {"name": "Also", "kind": "wheel"}]})";
    const auto axes = engine::InputAxesFile::Parse(text, "levels/axes.json");
    std::vector<std::string> names;
    for (const auto& axis : axes) {
        names.push_back(axis.name);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Good", "Also"}));
    // Fatal on a mismatch, because the failure message below calls entries().front() and that
    // needs an entry.
    ASSERT_EQ(log.Count(LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "'levels/axes.json'"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, GetParam().error)) << log.entries().front().message;
}

// A field that is present but wrong refuses the whole entry; no default stands in for it. One bad
// key in a list is enough, as in ["a", 5]. 1e300 is valid JSON and positive but beyond what a
// float can hold. A kind that is given is quoted as JSON text, a missing one shows as none.
INSTANTIATE_TEST_SUITE_P(
    Entries, InputAxesFileBadEntry,
    ::testing::Values(
        BadEntryCase{"42", "axis 2 is not an object"},
        BadEntryCase{R"({"kind": "mouseX"})", "axis 2 has no name"},
        BadEntryCase{R"({"name": "", "kind": "mouseX"})", "axis 2 has no name"},
        BadEntryCase{R"({"name": "Good", "kind": "mouseY"})", "axis 'Good' is defined before"},
        BadEntryCase{R"({"name": "Spin", "kind": "joystick"})", "axis 'Spin' has the kind '\"joystick\"'"},
        BadEntryCase{R"({"name": "Spin"})", "axis 'Spin' has the kind none"},
        BadEntryCase{R"({"name": "Spin", "kind": "keyPair", "negative": "a"})",
                     "axis 'Spin' needs a key name in 'positive'"},
        BadEntryCase{R"({"name": "Spin", "kind": "keyPair", "positive": [], "negative": "a"})",
                     "axis 'Spin' needs a key name in 'positive'"},
        BadEntryCase{R"({"name": "Spin", "kind": "keyPair", "positive": "d", "negative": ""})",
                     "axis 'Spin' needs a key name in 'negative'"},
        BadEntryCase{R"({"name": "Spin", "kind": "keyPair", "positive": "d", "negative": ["a", 5]})",
                     "axis 'Spin' needs a key name in 'negative'"},
        BadEntryCase{R"({"name": "Spin", "kind": "keyPair", "positive": "d", "negative": "notAKey"})",
                     "axis 'Spin' names an unknown key 'notAKey' in 'negative'"},
        BadEntryCase{R"({"name": "Spin", "kind": "mouseX", "sensitivity": -1})",
                     "axis 'Spin' needs a number of 0 or more in 'sensitivity'"},
        BadEntryCase{R"({"name": "Spin", "kind": "mouseX", "sensitivity": 1e300})",
                     "axis 'Spin' needs a number of 0 or more in 'sensitivity'"},
        BadEntryCase{R"({"name": "Spin", "kind": "mouseX", "gravity": "fast"})",
                     "axis 'Spin' needs a number of 0 or more in 'gravity'"},
        BadEntryCase{R"({"name": "Spin", "kind": "mouseX", "deadZone": null})",
                     "axis 'Spin' needs a number of 0 or more in 'deadZone'"},
        BadEntryCase{R"({"name": "Spin", "kind": "mouseX", "snap": 1})",
                     "axis 'Spin' needs true or false in 'snap'"}));

TEST(InputAxesFile, AnEntryReadsEveryField) {
    // A key field takes a single name or a list of them. The second entry leaves out the optional
    // fields and so fixes defaults: sensitivity 1, gravity 0 and no snap.
    const auto axes = engine::InputAxesFile::Parse(
        R"({"axes": [{"name": "Vertical", "kind": "keyPair", "positive": ["w", "upArrow"], "negative": "s",
                      "sensitivity": 3, "gravity": 2.5, "deadZone": 0.001, "snap": true},
                     {"name": "Wheel", "kind": "wheel"}]})",
        "axes.json");
    ASSERT_EQ(axes.size(), 2u);
    EXPECT_EQ(axes[0].kind, engine::InputAxis::Kind::KeyPair);
    EXPECT_EQ(axes[0].positiveKeys, (std::vector<Key>{Key::W, Key::UpArrow}));
    EXPECT_EQ(axes[0].negativeKeys, (std::vector<Key>{Key::S}));
    EXPECT_EQ(axes[0].sensitivity, 3.0f);
    EXPECT_EQ(axes[0].gravity, 2.5f);
    EXPECT_EQ(axes[0].deadZone, 0.001f);
    EXPECT_TRUE(axes[0].snap);
    EXPECT_EQ(axes[1].kind, engine::InputAxis::Kind::Wheel);
    EXPECT_EQ(axes[1].sensitivity, 1.0f);
    EXPECT_EQ(axes[1].gravity, 0.0f);
    EXPECT_FALSE(axes[1].snap);
}

TEST(InputAxesFile, ATextThatIsNotAListOfAxesIsLoggedAndGivesNone) {
    // The 300 nested brackets are well-formed JSON but nested too deeply to be accepted, so they
    // get the same message as broken text. The last three parse, yet lack an "axes" member that
    // holds a list.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"{\"axes\": [", "is not valid JSON"},
        {std::string(300, '[') + std::string(300, ']'), "is not valid JSON"},
        {"[]", "has no list of axes"},
        {R"({"axes": {"name": "Mouse X"}})", "has no list of axes"},
        {R"({"axis": []})", "has no list of axes"},
    };
    for (const auto& [text, error] : cases) {
        engine::LogCapture log;
        EXPECT_TRUE(engine::InputAxesFile::Parse(text, "axes.json").empty()) << text;
        EXPECT_TRUE(log.Contains(LogLevel::Error, "'axes.json' " + error)) << text;
    }
}

TEST(InputAxesFile, AFileThatCannotBeReadIsLoggedAndGivesNone) {
    brenloch::test::TempFolder folder;
    const auto large = folder.path() / "large.json";
    // One byte over the limit for small input files.
    WriteFile(large, std::string(engine::InputFileLimit::kSmall + 1, ' '));
    for (const auto& file : {folder.path() / "missing.json", folder.path(), large}) {
        // A fresh capture for each file is needed: the error for missing.json also contains the
        // folder's path, and in a shared log it would satisfy the check for the folder itself.
        engine::LogCapture log;
        EXPECT_TRUE(engine::InputAxesFile::Load(file).empty()) << file;
        EXPECT_TRUE(log.Contains(LogLevel::Error, file.string())) << file;
    }
}

}  // namespace
