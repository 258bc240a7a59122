/*
 * Checks the preferences store from two sides: through PlayerPrefs, and through the bytes and
 * SQLite rows of its file. The open store is shared by the whole process, so tests close it when
 * they are done, in TearDown or themselves. Setters and deletions change memory and only a save
 * carries them to the file, which is why many tests save, reopen and then read. Later tests put
 * unusable, oversized or damaged files in the store's place and check what Open returns, what is
 * logged and what becomes of the file.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <climits>
#include <fstream>
#include <iterator>
#include <vector>

#include "platform/core/app/Debug.h"
#include "platform/prefs/PlayerPrefs.h"
#include "tests/support/ScopedEnvironmentVariable.h"
#include "tests/support/TempFolder.h"

using engine::LogCapture;
using engine::LogLevel;
using engine::PlayerPrefs;

namespace {

// Binary mode and stream buffer iterators keep NUL bytes and whitespace, so two files can be
// compared byte for byte.
std::string ReadBytes(const std::filesystem::path& file) {
    std::ifstream input(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(input), {});
}

void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
    // The temporary stream closes at the end of the statement, so the bytes are in the file before
    // the caller opens the store.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

class PlayerPrefsTest : public ::testing::Test {
protected:
    // A failed assertion in SetUp keeps the test body from running without a store.
    void SetUp() override { ASSERT_TRUE(PlayerPrefs::Open(folder_.path())); }
    void TearDown() override { PlayerPrefs::Close(); }

    // Closes without saving and opens again, as a new run of the program would.
    void Restart() {
        PlayerPrefs::Close();
        ASSERT_TRUE(PlayerPrefs::Open(folder_.path()));
    }

    std::filesystem::path storeFile() const { return PlayerPrefs::StoreFile(folder_.path()); }

    brenloch::test::TempFolder folder_;
};

TEST_F(PlayerPrefsTest, SavedValuesSurviveARestartWithTheirExactValues) {
    // The length is given because a plain C string would end at the inner NUL. The 14 bytes are
    // the 13 written ones and the literal's own terminator, so the value also ends in a NUL.
    const std::string binaryText("nul\0inside \xC3\xA9", 14);
    PlayerPrefs::SetString("name", "Aila");
    PlayerPrefs::SetString("binary", binaryText);
    PlayerPrefs::SetString("empty", "");
    PlayerPrefs::SetInt("lowest", INT_MIN);
    PlayerPrefs::SetInt("highest", INT_MAX);
    // Neither this value nor the next has an exact binary form, and both are compared without
    // tolerance below: the float must come back bit for bit.
    PlayerPrefs::SetFloat("volume", 0.1f);
    PlayerPrefs::SetFloat("negative", -1234.5678f);
    PlayerPrefs::Save();
    Restart();

    EXPECT_EQ(PlayerPrefs::GetString("name"), "Aila");
    EXPECT_EQ(PlayerPrefs::GetString("binary"), binaryText);
    EXPECT_TRUE(PlayerPrefs::HasKey("empty"));
    EXPECT_EQ(PlayerPrefs::GetString("empty", "default"), "");
    EXPECT_EQ(PlayerPrefs::GetInt("lowest"), INT_MIN);
    EXPECT_EQ(PlayerPrefs::GetInt("highest"), INT_MAX);
    EXPECT_EQ(PlayerPrefs::GetFloat("volume"), 0.1f);
    EXPECT_EQ(PlayerPrefs::GetFloat("negative"), -1234.5678f);
}

TEST_F(PlayerPrefsTest, ChangesAfterTheLastSaveAreLostWhenTheProgramEndsWithoutSaving) {
    PlayerPrefs::SetInt("level", 1);
    PlayerPrefs::SetString("kept", "yes");
    PlayerPrefs::Save();
    // An overwrite, an addition and a deletion: the restart must undo all three.
    PlayerPrefs::SetInt("level", 2);
    PlayerPrefs::SetString("unsaved", "lost");
    PlayerPrefs::DeleteKey("kept");
    EXPECT_EQ(PlayerPrefs::GetInt("level"), 2) << "values are read back from memory before any save";
    Restart();

    EXPECT_EQ(PlayerPrefs::GetInt("level"), 1);
    EXPECT_EQ(PlayerPrefs::GetString("kept"), "yes");
    EXPECT_FALSE(PlayerPrefs::HasKey("unsaved"));
}

TEST_F(PlayerPrefsTest, NothingIsWrittenBeforeTheFirstSave) {
    PlayerPrefs::SetString("name", "Aila");
    Restart();
    EXPECT_FALSE(PlayerPrefs::HasKey("name"));
}

TEST_F(PlayerPrefsTest, AKeyHoldsOneTypeAndOtherGettersReturnTheirDefault) {
    PlayerPrefs::SetString("text", "12");
    PlayerPrefs::SetInt("number", 7);
    PlayerPrefs::SetFloat("real", 2.5f);
    // Set twice with different types: the later string has to replace the number, not stand beside
    // it.
    PlayerPrefs::SetInt("retyped", 3);
    PlayerPrefs::SetString("retyped", "now text");
    PlayerPrefs::Save();
    Restart();

    // The text "12" would parse as a number, yet no conversion takes place. The defaults differ
    // from the stored values, so a converted result would show.
    EXPECT_EQ(PlayerPrefs::GetInt("text", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetFloat("text", -1.0f), -1.0f);
    EXPECT_EQ(PlayerPrefs::GetString("number", "none"), "none");
    EXPECT_EQ(PlayerPrefs::GetFloat("number", -1.0f), -1.0f);
    EXPECT_EQ(PlayerPrefs::GetInt("real", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetString("real", "none"), "none");
    EXPECT_EQ(PlayerPrefs::GetInt("retyped", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetString("retyped"), "now text");
    EXPECT_EQ(PlayerPrefs::GetInt("missing", 42), 42);
}

TEST_F(PlayerPrefsTest, DeletionsReachTheFileOnSave) {
    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::SetInt("b", 2);
    PlayerPrefs::Save();
    PlayerPrefs::DeleteKey("a");
    // Deleting a key that does not exist must not disturb the save that follows.
    PlayerPrefs::DeleteKey("never-set");
    PlayerPrefs::Save();
    Restart();
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    EXPECT_EQ(PlayerPrefs::GetInt("b"), 2);

    PlayerPrefs::DeleteAll();
    // Gone from memory at once; the save and restart below show that it is gone from the file as
    // well.
    EXPECT_FALSE(PlayerPrefs::HasKey("b"));
    PlayerPrefs::Save();
    Restart();
    EXPECT_FALSE(PlayerPrefs::HasKey("b"));
}

// Runs SQL on the store file as another program would, returning each result row as "key:type".
std::vector<std::string> RunRaw(const std::filesystem::path& file, const char* sql) {
    sqlite3* db = nullptr;
    std::vector<std::string> rows;
    EXPECT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    // SQLite calls this once for each result row, with rows as the first argument; returning 0
    // lets the query go on. The query must yield at least two columns without NULL, since both are
    // read as C strings. A statement without result rows, such as an INSERT, leaves the list
    // empty.
    const auto collect = [](void* out, int, char** values, char**) {
        static_cast<std::vector<std::string>*>(out)->push_back(std::string(values[0]) + ":" + values[1]);
        return 0;
    };
    EXPECT_EQ(sqlite3_exec(db, sql, collect, &rows, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
    return rows;
}

TEST_F(PlayerPrefsTest, RowsItCannotReadSurviveSavesUntilTheProgramSetsOrDeletesThem) {
    PlayerPrefs::SetInt("known", 1);
    PlayerPrefs::Save();
    // Closed first, so that the rows added behind its back are met by a fresh Open.
    PlayerPrefs::Close();
    // Two rows have types the store does not know; the third is an int whose value does not fit
    // one.
    RunRaw(storeFile(),
           "INSERT INTO prefs VALUES ('colour', 'rgba', x'ff00ff00'),"
           " ('huge', 'int', 9000000000), ('future', 'vector', '1 2 3')");
    LogCapture capture;
    ASSERT_TRUE(PlayerPrefs::Open(folder_.path()));
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "'colour' is unreadable"));
    // 9,000,000,000 is above INT_MAX, 2,147,483,647: the key counts as missing instead of giving a
    // truncated number.
    EXPECT_FALSE(PlayerPrefs::HasKey("huge"));

    // One unreadable row is overwritten, one deleted and 'colour' left alone, so only 'colour' may
    // keep its foreign type in the listing.
    PlayerPrefs::SetInt("known", 2);
    PlayerPrefs::SetString("future", "now text");
    PlayerPrefs::DeleteKey("huge");
    PlayerPrefs::Save();
    const char* listing = "SELECT key, type FROM prefs ORDER BY key";
    EXPECT_EQ(RunRaw(storeFile(), listing),
              (std::vector<std::string>{"colour:rgba", "future:string", "known:int"}));
    Restart();
    EXPECT_EQ(PlayerPrefs::GetInt("known"), 2);

    // Deleting everything includes the rows that could not be read.
    PlayerPrefs::DeleteAll();
    PlayerPrefs::Save();
    EXPECT_TRUE(RunRaw(storeFile(), listing).empty());
}

TEST_F(PlayerPrefsTest, QuittingSavesTheValues) {
    PlayerPrefs::SetString("name", "Aila");
    // No Save before this: the quit handler itself has to write the value.
    PlayerPrefs::OnApplicationQuit();
    ASSERT_TRUE(PlayerPrefs::Open(folder_.path()));
    EXPECT_EQ(PlayerPrefs::GetString("name"), "Aila");
}

TEST_F(PlayerPrefsTest, KeysAreDataNeverSql) {
    // Pasted into a statement, the quote and bracket would end the value and the rest would drop
    // the table. It serves as key and as value, and "other" shows that the table is still there.
    const std::string hostile = "x'); DROP TABLE prefs; --";
    PlayerPrefs::SetString(hostile, hostile);
    PlayerPrefs::SetInt("other", 5);
    PlayerPrefs::Save();
    Restart();
    EXPECT_EQ(PlayerPrefs::GetString(hostile), hostile);
    EXPECT_EQ(PlayerPrefs::GetInt("other"), 5);
}

TEST(PlayerPrefsOpenTest, AMissingFileAndFolderGiveAnEmptyStoreAndAreCreated) {
    brenloch::test::TempFolder root;
    const auto dataFolder = root.path() / "nested" / "data";
    // Set up before Open so that it catches the messages of opening. A missing store is an
    // ordinary first start and must log neither warning nor error.
    LogCapture capture;
    ASSERT_TRUE(PlayerPrefs::Open(dataFolder));
    EXPECT_FALSE(PlayerPrefs::HasKey("anything"));
    EXPECT_EQ(capture.Count(LogLevel::Warning) + capture.Count(LogLevel::Error), 0u);
    // Open alone creates the file; nothing has been saved yet.
    EXPECT_TRUE(std::filesystem::exists(PlayerPrefs::StoreFile(dataFolder)));
    PlayerPrefs::Close();
}

TEST(PlayerPrefsOpenTest, AnUnusableDataFolderLogsAnErrorAndKeepsValuesInMemory) {
    brenloch::test::TempFolder root;
    const auto notAFolder = root.path() / "file";
    // A regular file stands where the folder should be, so no store can be created beneath it,
    // whatever rights the test runs with.
    WriteBytes(notAFolder, "x");
    LogCapture capture;
    EXPECT_FALSE(PlayerPrefs::Open(notAFolder));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, notAFolder.string()));

    PlayerPrefs::SetInt("level", 3);
    EXPECT_EQ(PlayerPrefs::GetInt("level"), 3);
    PlayerPrefs::Save();
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "not saved"));
    PlayerPrefs::Close();
}

TEST(PlayerPrefsOpenTest, AStoreFileAboveTheLimitIsLeftAsItIsAndValuesStayInMemory) {
    brenloch::test::TempFolder folder;
    const auto file = PlayerPrefs::StoreFile(folder.path());
    // A valid store comes first, so that the size is the only thing wrong with the file.
    ASSERT_TRUE(PlayerPrefs::Open(folder.path()));
    PlayerPrefs::SetInt("level", 3);
    PlayerPrefs::Save();
    PlayerPrefs::Close();
    // Sparse: the file is as large as a hostile one, without the disk space.
    std::filesystem::resize_file(file, PlayerPrefs::kMaxStoreBytes + 1);

    LogCapture capture;
    EXPECT_FALSE(PlayerPrefs::Open(folder.path()));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, file.string()));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "larger than 16 MiB"));
    // The key was saved in this very file, so its absence shows that the contents were not taken
    // over.
    EXPECT_FALSE(PlayerPrefs::HasKey("level"));
    PlayerPrefs::SetInt("level", 4);
    EXPECT_EQ(PlayerPrefs::GetInt("level"), 4);
    PlayerPrefs::Save();
    PlayerPrefs::Close();
    // Neither the failed Open nor the Save may shrink or replace the file.
    EXPECT_EQ(std::filesystem::file_size(file), PlayerPrefs::kMaxStoreBytes + 1);
}

// Bytes that stand where the store file should be.
struct Damage {
    const char* name;
    // Makes the damaged contents from a valid store, which is only read here; the test writes the
    // result over it.
    std::string (*bytes)(const std::filesystem::path& validStore);
};

// GoogleTest finds this by argument-dependent lookup and prints the name instead of the struct's
// raw bytes.
void PrintTo(const Damage& damage, std::ostream* out) {
    *out << damage.name;
}

std::string NotADatabase(const std::filesystem::path&) {
    return "this is not a database at all\n";
}
std::string TruncatedStore(const std::filesystem::path& validStore) {
    // The first half keeps the SQLite header, so the file still begins like a database although
    // its later pages are missing.
    const std::string bytes = ReadBytes(validStore);
    return bytes.substr(0, bytes.size() / 2);
}
std::string ScrambledPages(const std::filesystem::path& validStore) {
    std::string bytes = ReadBytes(validStore);
    // The first 4096 bytes, SQLite's header among them, stay intact; then bytes 4096, 4103, 4110
    // and so on are changed. XOR with a nonzero value changes a byte whatever it was. A store of
    // 4096 bytes or fewer would come out undamaged, hence the large one written by the fixture.
    for (std::size_t at = 4096; at < bytes.size(); at += 7) {
        bytes[at] = static_cast<char>(bytes[at] ^ 0x5a);
    }
    return bytes;
}

// The store is not opened in SetUp, since the tests must first put their damaged bytes in place. A
// TEST_F uses this fixture too; it has no parameter and must not call GetParam.
class PlayerPrefsDamageTest : public ::testing::TestWithParam<Damage> {
protected:
    void TearDown() override { PlayerPrefs::Close(); }

    // A valid store with enough values to span many pages.
    void WriteValidStore() {
        ASSERT_TRUE(PlayerPrefs::Open(folder_.path()));
        // 500 values of 100 bytes make at least 50,000 bytes, far beyond the part that
        // ScrambledPages spares.
        for (int index = 0; index < 500; ++index) {
            PlayerPrefs::SetString("key" + std::to_string(index), std::string(100, 'v'));
        }
        PlayerPrefs::Save();
        PlayerPrefs::Close();
    }

    std::filesystem::path storeFile() const { return PlayerPrefs::StoreFile(folder_.path()); }
    // Files moved aside are numbered from 1, next to the store file.
    std::filesystem::path aside(int number) const {
        return storeFile().string() + ".damaged-" + std::to_string(number);
    }

    brenloch::test::TempFolder folder_;
};

TEST_P(PlayerPrefsDamageTest, ADamagedFileIsMovedAsideAndAFreshStoreStarts) {
    WriteValidStore();
    // Kept in memory to compare with the file moved aside, as the store file itself is replaced.
    const std::string damaged = GetParam().bytes(storeFile());
    WriteBytes(storeFile(), damaged);

    LogCapture capture;
    ASSERT_TRUE(PlayerPrefs::Open(folder_.path()));
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "damaged"));
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, aside(1).string()));
    // No value of the damaged store is carried over, even if it could still be read.
    EXPECT_FALSE(PlayerPrefs::HasKey("key0"));
    EXPECT_EQ(ReadBytes(aside(1)), damaged) << "the damaged file is kept as it was";

    // The replacement has to be a working store on disk, so a value must survive closing and
    // reopening.
    PlayerPrefs::SetInt("fresh", 1);
    PlayerPrefs::Save();
    PlayerPrefs::Close();
    ASSERT_TRUE(PlayerPrefs::Open(folder_.path()));
    EXPECT_EQ(PlayerPrefs::GetInt("fresh"), 1);
}

INSTANTIATE_TEST_SUITE_P(Kinds, PlayerPrefsDamageTest,
                         ::testing::Values(Damage{"NotADatabase", NotADatabase},
                                           Damage{"TruncatedStore", TruncatedStore},
                                           Damage{"ScrambledPages", ScrambledPages}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlayerPrefsDamageTest, ASecondDamagedFileNeverOverwritesTheFirst) {
    WriteBytes(storeFile(), "first damage");
    ASSERT_TRUE(PlayerPrefs::Open(folder_.path()));
    // Closed before new bytes are written, so that the next Open meets the second damage as a new
    // start would.
    PlayerPrefs::Close();
    WriteBytes(storeFile(), "second damage");
    ASSERT_TRUE(PlayerPrefs::Open(folder_.path()));

    EXPECT_EQ(ReadBytes(aside(1)), "first damage");
    // The name with 1 is taken, so the second file gets 2 and both remain.
    EXPECT_EQ(ReadBytes(aside(2)), "second damage");
}

TEST(PlayerPrefsDataFolderTest, DefaultsToTheXdgDataHomeElseTheHomeFolder) {
    struct Case {
        const char* xdgDataHome;
        const char* home;
        std::optional<std::filesystem::path> expected;
    };
    // An absolute XDG_DATA_HOME wins over HOME, a relative one is ignored as if unset, and with
    // neither variable there is no default folder at all.
    const Case cases[] = {
        {"/data/home", "/home/aila", "/data/home/brenloch"},
        {nullptr, "/home/aila", "/home/aila/.local/share/brenloch"},
        {"relative/ignored", "/home/aila", "/home/aila/.local/share/brenloch"},
        {nullptr, nullptr, std::nullopt},
    };
    for (const Case& each : cases) {
        // Both variables are set anew in each round, so the result does not depend on the
        // environment the tests run in.
        const brenloch::test::ScopedEnvironmentVariable xdgDataHome("XDG_DATA_HOME", each.xdgDataHome);
        const brenloch::test::ScopedEnvironmentVariable home("HOME", each.home);
        EXPECT_EQ(PlayerPrefs::DefaultDataFolder(), each.expected)
            << (each.xdgDataHome ? each.xdgDataHome : "unset") << " / " << (each.home ? each.home : "unset");
    }
}

}  // namespace
