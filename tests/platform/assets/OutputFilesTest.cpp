/*
 * Checks that file writers either put a whole file in place or leave the old one untouched and
 * name it in an error. A table wraps each writer in a function that returns the error text, empty
 * on success, whether the writer throws or fills a string. The first tests run that table against
 * a plain folder, special files and a file size limit that stands in for a full disk. The last
 * ones use OutputFile directly for links, permissions and files that grow.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/audio/output/WavFileWriter.h"
#include "platform/core/assets/OutputFile.h"
#include "platform/input/events/InputRecorder.h"
#include "platform/render/images/Bitmap.h"
#include "tests/support/PipeRescue.h"
#include "tests/support/SpecialFiles.h"
#include "tests/support/TempFolder.h"

namespace brenloch::test {
namespace {

using testing::HasSubstr;

// What a file written as a test's disk allows holds at most.
constexpr rlim_t kFullDiskBytes = 4096;

// Gives an empty string for a file that cannot be opened, so a comparison with expected text fails
// instead of throwing.
std::string Slurped(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Pixels that do not compress to a few bytes.
engine::Bitmap NoisyPicture() {
    engine::Bitmap picture{128, 128, {}};
    // A fixed start value makes the same picture on each run.
    std::uint32_t state = 1;
    // Four bytes a pixel make 128 * 128 * 4 = 65536 bytes, sixteen times kFullDiskBytes.
    for (int i = 0; i < picture.width * picture.height * 4; ++i) {
        // Unsigned arithmetic wraps at 32 bits by definition, so the overflow here is part of the
        // generator. The top byte is taken below because the low bits of such a sequence repeat
        // after few steps.
        state = state * 1664525u + 1013904223u;
        picture.rgba.push_back(static_cast<std::uint8_t>(state >> 24));
    }
    return picture;
}

// One kind of file the programs write, through its public interface: what it said when it could not
// write the file, nothing when it wrote it.
struct Output {
    // Shown in failure traces and also used as the name of the folder the output writes into.
    const char* name;
    std::function<std::string(const std::filesystem::path& file)> write;
};

// Each entry has to write more than kFullDiskBytes, or the full disk test would never reach its
// limit. A new writer belongs here with enough data for that.
std::vector<Output> Outputs() {
    return {
        {"picture",
         [](const auto& file) {
             try {
                 NoisyPicture().WritePng(file);
                 return std::string();
             } catch (const engine::Bitmap::FileError& error) {
                 // Just the writer's own error type becomes text; an exception of another type
                 // escapes and fails the test.
                 return std::string(error.what());
             }
         }},
        {"sound",
         [](const auto& file) {
             std::string error;
             auto writer = engine::WavFileWriter::Create(file, 48000, error);
             if (writer == nullptr)
                 return error;
             // Even at one byte a sample, 9600 samples are more than the 4096 bytes a full disk
             // allows.
             const std::vector<float> tenth(9600, 0.25f);
             // A failed Append skips Finish, so the error text is still that of the first failure.
             if (!writer->Append(tenth, error) || !writer->Finish(error))
                 return error;
             return std::string();
         }},
        {"replay recording",
         [](const auto& file) {
             try {
                 engine::InputRecorder recorder(file, "a test");
                 // Many frames with an event in each make the recording outgrow kFullDiskBytes.
                 for (int frame = 0; frame < 500; ++frame) {
                     recorder.BeginFrame();
                     recorder.Record(engine::InputEvent::KeyDown(engine::Key::W));
                 }
                 recorder.Finish();
                 return std::string();
             } catch (const engine::InputRecorder::WriteError& error) {
                 return std::string(error.what());
             }
         }},
        {"plain file",
         [](const auto& file) {
             try {
                 engine::OutputFile out(file, "the file");
                 out.Write(std::string(3 * kFullDiskBytes, 'x'));
                 // Puts the written text in place; an output of this kind that is destroyed
                 // without it is dropped, as the last test shows.
                 out.Commit();
                 return std::string();
             } catch (const engine::OutputFile::Error& error) {
                 return std::string(error.what());
             }
         }},
    };
}

// Files no larger than kFullDiskBytes while it lives, as on a disk that runs full: writes beyond fail
// (with the signal that would end the program ignored) as they do on a full disk.
class FullDisk {
public:
    // The signal is ignored before the limit is set, so there is no moment at which a write past
    // the limit could end the program.
    FullDisk() : previousSignal_(std::signal(SIGXFSZ, SIG_IGN)) {
        ::getrlimit(RLIMIT_FSIZE, &previous_);
        rlimit limited = previous_;
        // Lowers the soft limit alone. A process may raise that again up to its hard limit, which
        // is what lets the destructor restore it; a lowered hard limit could not be raised without
        // privileges.
        limited.rlim_cur = kFullDiskBytes;
        ::setrlimit(RLIMIT_FSIZE, &limited);
    }
    // Undoes the steps in reverse: the limit is lifted while the signal is still ignored.
    ~FullDisk() {
        ::setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, previousSignal_);
    }
    // The limit and the signal belong to the whole process, so a copy would restore them a second
    // time, perhaps while the original still needs them.
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    rlimit previous_{};
    void (*previousSignal_)(int);
};

// Lists whatever is in the folder, so a forgotten temporary file shows up next to "out".
std::vector<std::string> FilesIn(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    return names;
}

class OutputFilesTest : public testing::Test {
protected:
    // Empties the folder as well as making it, because the special file test asks for the same
    // name once for each kind.
    std::filesystem::path Fresh(const char* name) {
        const auto folder = folder_.path() / name;
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        return folder;
    }

    // A fresh folder for `name` with the file "out" a run before wrote.
    std::filesystem::path WrittenBefore(const char* name) {
        const auto file = Fresh(name) / "out";
        std::ofstream(file) << "before";
        return file;
    }

    TempFolder folder_;
};

TEST_F(OutputFilesTest, EveryOutputWritesItsFileWhole) {
    for (const Output& output : Outputs()) {
        SCOPED_TRACE(output.name);
        const auto file = WrittenBefore(output.name);
        const auto folder = file.parent_path();

        EXPECT_EQ(output.write(file), "");

        // Also proves that the output is big enough for the full disk test to cut it short.
        EXPECT_GT(std::filesystem::file_size(file), kFullDiskBytes);
        EXPECT_THAT(FilesIn(folder), testing::ElementsAre("out")) << "no temporary file is left";
    }
}

// In place of the file: a pipe, which must not be waited on, a link to a device, a folder.
TEST_F(OutputFilesTest, EveryOutputRefusesAPipeADeviceOrAFolderAtOnceNamingIt) {
    for (const Output& output : Outputs()) {
        for (const SpecialFile& kind : SpecialFiles()) {
            SCOPED_TRACE(std::string(output.name) + " into a " + kind.kind);
            const auto file = Fresh(output.name) / "out";
            kind.make(file);

            const PipeRescue rescue(file);
            const std::string error = output.write(file);

            EXPECT_FALSE(rescue.rescued()) << "the write waited on the pipe";
            // The path expected is the one handed to the writer, so for a link it is the link's
            // own, with the reason straight after it.
            EXPECT_THAT(error, HasSubstr(file.string() + ": " + kind.reason));
        }
    }
}

// A write the disk refuses part of is an error naming the file, and leaves the file as it was, with no
// temporary file beside it.
TEST_F(OutputFilesTest, AWriteTheDiskRefusesLeavesTheFileAsItWas) {
    for (const Output& output : Outputs()) {
        SCOPED_TRACE(output.name);
        const auto file = WrittenBefore(output.name);
        const auto folder = file.parent_path();

        std::string error;
        {
            // The limit covers every file the process writes, so it lives just for the write and
            // is gone before the checks run.
            const FullDisk full;
            error = output.write(file);
        }

        EXPECT_THAT(error, HasSubstr(file.string()));
        EXPECT_EQ(Slurped(file), "before");
        EXPECT_THAT(FilesIn(folder), testing::ElementsAre("out"));

        // Second round, with no earlier file to keep: the failed write must now leave the folder
        // empty.
        std::filesystem::remove(file);
        {
            const FullDisk full;
            error = output.write(file);
        }
        EXPECT_THAT(error, HasSubstr(file.string()));
        EXPECT_TRUE(FilesIn(folder).empty()) << "a new file that failed is not there at all";
    }
}

TEST_F(OutputFilesTest, AFileWrittenThroughALinkReplacesTheLinkedFileAndKeepsItsPermissions) {
    const auto file = folder_.path() / "real";
    std::ofstream(file) << "before";
    std::filesystem::permissions(file,
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    // A relative target is resolved from the link's own folder, so this points at the file beside
    // it.
    std::filesystem::create_symlink("real", folder_.path() / "link");

    engine::OutputFile out(folder_.path() / "link", "the file");
    out.Write("after");
    out.Commit();

    // Renaming a new file over the link's path would turn the link into a regular file; this check
    // would catch that.
    EXPECT_TRUE(std::filesystem::is_symlink(folder_.path() / "link"));
    EXPECT_EQ(Slurped(file), "after");
    EXPECT_EQ(std::filesystem::status(file).permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

TEST_F(OutputFilesTest, AGrowingFileIsReadableWhileItIsWrittenAndAReplacedOneOnlyOnceCommitted) {
    engine::OutputFile growing(folder_.path() / "log", "the log", engine::OutputFile::Kind::Growing);
    growing.Write("line 1\n");
    // The writer is still open here, so Write itself must have passed the line on and not kept it
    // in a buffer.
    EXPECT_EQ(Slurped(folder_.path() / "log"), "line 1\n");

    std::ofstream(folder_.path() / "export") << "before";
    {
        // Lives in a block of its own so that it is destroyed without Commit before the last
        // check.
        engine::OutputFile replaced(folder_.path() / "export", "the export");
        replaced.Write("after");
        EXPECT_EQ(Slurped(folder_.path() / "export"), "before");
    }
    EXPECT_EQ(Slurped(folder_.path() / "export"), "before") << "not committed: dropped";
}

}  // namespace
}  // namespace brenloch::test
