// Kills a process that keeps saving a large store, at random moments, and checks that the store read back
// afterwards is always one whole generation of values: the one being replaced or the one being written.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>

#include "platform/core/app/Debug.h"
#include "platform/prefs/PlayerPrefs.h"
#include "tests/support/TempFolder.h"

using engine::LogCapture;
using engine::LogLevel;
using engine::PlayerPrefs;

namespace {

constexpr int kNoGeneration = -1;
constexpr int kBaseKeys = 1500;
constexpr int kKeysPerStep = 100;
constexpr int kSteps = 5;
constexpr int kMostKeys = kBaseKeys + (kSteps - 1) * kKeysPerStep;

// Generations differ in their number of keys as well as their values, so that a mix shows in either.
int KeyCount(int generation) {
    return kBaseKeys + (generation % kSteps) * kKeysPerStep;
}
std::string Key(int index) {
    return "entry" + std::to_string(index);
}
std::string Text(int generation, int index) {
    return std::string(200, static_cast<char>('a' + generation % 26)) +
           std::to_string(generation * 100000 + index);
}

void FillGeneration(int generation) {
    PlayerPrefs::DeleteAll();
    for (int index = 0; index < KeyCount(generation); ++index) {
        PlayerPrefs::SetString(Key(index), Text(generation, index));
    }
    PlayerPrefs::SetFloat("half", generation / 2.0f);
    PlayerPrefs::SetInt("generation", generation);
}

// The generation the open store holds, after checking that every value belongs to it.
int CheckedGeneration() {
    const int generation = PlayerPrefs::GetInt("generation", kNoGeneration);
    if (generation == kNoGeneration) {
        EXPECT_FALSE(PlayerPrefs::HasKey("half"));
        EXPECT_FALSE(PlayerPrefs::HasKey(Key(0)));
        return generation;
    }
    EXPECT_EQ(PlayerPrefs::GetFloat("half"), generation / 2.0f);
    int wrong = 0;
    for (int index = 0; index < kMostKeys; ++index) {
        const bool belongs = index < KeyCount(generation);
        const bool matches = belongs ? PlayerPrefs::GetString(Key(index)) == Text(generation, index)
                                     : !PlayerPrefs::HasKey(Key(index));
        wrong += matches ? 0 : 1;
    }
    EXPECT_EQ(wrong, 0) << "values of another generation in generation " << generation;
    return generation;
}

// What the child tells the parent through the pipe.
struct Report {
    int generation;
    bool saved;  // false: the save of this generation is starting
};

void Send(int reportPipe, Report report) {
    if (write(reportPipe, &report, sizeof report) != sizeof report) {
        _exit(3);
    }
}

// The child: saves one generation after another, reporting each save's start and end, until killed.
[[noreturn]] void SaveForever(const std::filesystem::path& folder, int reportPipe) {
    if (!PlayerPrefs::Open(folder)) {
        _exit(2);
    }
    for (int generation = PlayerPrefs::GetInt("generation", kNoGeneration) + 1;; ++generation) {
        FillGeneration(generation);
        Send(reportPipe, {generation, false});
        PlayerPrefs::Save();
        Send(reportPipe, {generation, true});
    }
}

// Waits until the child starts a save; false when it ended before.
bool AwaitSaveStart(int reportPipe) {
    Report report{};
    while (read(reportPipe, &report, sizeof report) == sizeof report) {
        if (!report.saved) {
            return true;
        }
    }
    return false;
}

// The last generation the child reported as saved, reading reports until the pipe closes.
int LastSaved(int reportPipe, int lastSaved) {
    Report report{};
    while (read(reportPipe, &report, sizeof report) == sizeof report) {
        if (report.saved) {
            lastSaved = report.generation;
        }
    }
    return lastSaved;
}

struct Kill {
    int lastSaved;
    bool duringSave;  // the rollback journal was there: the kill hit a write in progress
};

// Starts a child saving on top of generation lastSavedBefore and kills it delay after a save begins.
Kill StartAndKillAfter(const std::filesystem::path& folder, int lastSavedBefore,
                       std::chrono::microseconds delay) {
    int pipeEnds[2];
    EXPECT_EQ(pipe(pipeEnds), 0);
    const pid_t child = fork();
    if (child == 0) {
        close(pipeEnds[0]);
        SaveForever(folder, pipeEnds[1]);
    }
    close(pipeEnds[1]);
    EXPECT_TRUE(AwaitSaveStart(pipeEnds[0])) << "the child starts saving";
    std::this_thread::sleep_for(delay);
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        << "the child ended on its own: " << status;
    const int lastSaved = LastSaved(pipeEnds[0], lastSavedBefore);
    close(pipeEnds[0]);
    const bool duringSave = std::filesystem::exists(PlayerPrefs::StoreFile(folder).string() + "-journal");
    return {lastSaved, duringSave};
}

TEST(PlayerPrefsCrashTest, AKillDuringALargeSaveLeavesTheOldOrTheNewStateEntire) {
    constexpr int kKillsDuringSave = 20;
    constexpr int kMostAttempts = 200;
    brenloch::test::TempFolder folder;
    std::mt19937 random(20240611);
    std::uniform_int_distribution<int> delayMicroseconds(0, 30000);

    int killsDuringSave = 0;
    int generation = kNoGeneration;
    for (int attempt = 0; attempt < kMostAttempts && killsDuringSave < kKillsDuringSave; ++attempt) {
        const Kill result = StartAndKillAfter(folder.path(), generation,
                                              std::chrono::microseconds(delayMicroseconds(random)));
        killsDuringSave += result.duringSave ? 1 : 0;

        LogCapture capture;
        ASSERT_TRUE(PlayerPrefs::Open(folder.path()));
        EXPECT_EQ(capture.Count(LogLevel::Warning) + capture.Count(LogLevel::Error), 0u);
        generation = CheckedGeneration();
        PlayerPrefs::Close();
        // The save in progress may have committed just before the kill, without being reported.
        EXPECT_TRUE(generation == result.lastSaved || generation == result.lastSaved + 1)
            << "read generation " << generation << ", last reported saved " << result.lastSaved;
        if (::testing::Test::HasFailure()) {
            return;
        }
    }
    EXPECT_GE(killsDuringSave, kKillsDuringSave) << "too few kills landed in the middle of a save";
}

}  // namespace
