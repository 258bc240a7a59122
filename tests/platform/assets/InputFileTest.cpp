/*
 * Tests the reading of a whole input file under a size limit. A regular file of exactly the limit
 * is returned byte for byte, while anything larger, missing or not a regular file must raise an
 * error with its path and the reason. The fixture writes sample files to a temporary folder and
 * turns a refusal into a string to search.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

#include "platform/core/assets/AssetError.h"
#include "platform/core/assets/InputFile.h"
#include "tests/support/TempFolder.h"

namespace brenloch::test {
namespace {

using engine::InputFile;

class InputFileTest : public ::testing::Test {
protected:
    std::filesystem::path Write(const std::string& name, const std::string& bytes) {
        const auto file = folder_.path() / name;
        std::ofstream(file, std::ios::binary) << bytes;
        return file;
    }

    // An accepted file gives an empty string, so the searches for path and reason then fail. The
    // default limit is the 64 that the expected messages mention.
    std::string RefusalOf(const std::filesystem::path& file, std::uintmax_t limit = 64) {
        try {
            InputFile::Read(file, limit);
        } catch (const engine::AssetError& error) {
            return error.what();
        }
        return "";
    }

    TempFolder folder_;
};

TEST_F(InputFileTest, ReadsARegularFileUpToItsLimit) {
    // The limit is inclusive: 64 bytes pass here, and the 65 bytes of "big" in the next test do
    // not.
    const auto file = Write("exact.json", std::string(64, 'x'));
    EXPECT_EQ(InputFile::Read(file, 64), std::string(64, 'x'));
}

TEST_F(InputFileTest, RefusesWhatIsNotASmallRegularFileNamingIt) {
    const auto fifo = folder_.path() / "pipe";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const auto link = folder_.path() / "zero";
    // This device never reaches an end, so it must be refused before reading. Going through a link
    // shows that the target's kind counts, not the link's.
    std::filesystem::create_symlink("/dev/zero", link);
    const auto sparse = folder_.path() / "sparse";
    std::ofstream(sparse).close();
    std::filesystem::resize_file(sparse, std::uintmax_t{1} << 30);

    const struct {
        std::filesystem::path file;
        std::string reason;
    } cases[] = {
        {fifo, "a pipe"},
        {link, "a device"},
        {folder_.path(), "a directory"},
        {sparse, "more than the limit of 64"},
        {Write("big", std::string(65, 'x')), "more than the limit of 64"},
        {folder_.path() / "missing", "No such file"},
    };
    for (const auto& c : cases) {
        const auto refusal = RefusalOf(c.file);
        EXPECT_NE(refusal.find(c.file.string()), std::string::npos) << refusal;
        EXPECT_NE(refusal.find(c.reason), std::string::npos) << refusal;
    }
}

}  // namespace
}  // namespace brenloch::test
