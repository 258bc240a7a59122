// A store file that an earlier run, another program or a damaged disk left in a state the store did not
// write: each kind of damage reads as the default with one warning, the game saves on, and what was stored
// is never rewritten or lost.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/app/Debug.h"
#include "platform/prefs/PlayerPrefs.h"
#include "src/foundation/save/SaveStore.h"
#include "src/foundation/save/crypto/AesCipher.h"
#include "src/foundation/save/crypto/Base64.h"
#include "tests/support/TempFolder.h"
#include "tests/support/foundation/SaveStoreSandbox.h"

namespace brenloch {
namespace {

using engine::LogCapture;
using engine::LogLevel;
using engine::PlayerPrefs;
using test::SaveStoreSandbox;

// Runs SQL on the store file as another program would; the first column of each result row.
std::vector<std::string> RunOnFile(const std::filesystem::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    std::vector<std::string> rows;
    EXPECT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    const auto collect = [](void* out, int, char** values, char**) {
        static_cast<std::vector<std::string>*>(out)->push_back(values[0] != nullptr ? values[0] : "NULL");
        return 0;
    };
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), collect, &rows, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
    return rows;
}

// The value stored under the key as SQL writes it ('text', 3.75, NULL), or nothing when there is no row.
std::vector<std::string> StoredValue(const std::filesystem::path& file, const std::string& key) {
    return RunOnFile(file, "SELECT quote(value) FROM prefs WHERE key = '" + key + "'");
}

const AesCipher& TestCipher() {
    static const AesCipher cipher(SaveStoreSandbox::kKey, SaveStoreSandbox::kIv);
    return cipher;
}

// A value the store wrote for `json`, as its row in the file holds it.
std::string EncryptedRow(const std::string& json) {
    return Base64::Encode(TestCipher().Encrypt(json));
}

// A progress list of several cipher blocks with one byte of its first block changed: the text still
// decrypts (the padding is in the last block), but to bytes that are not the list.
std::string DamagedBlockRow() {
    std::string cipherText =
        TestCipher().Encrypt(R"([{"id":"reach-the-gate","done":true},{"id":"open-the-door","done":true}])");
    cipherText[3] = static_cast<char>(cipherText[3] ^ 0x40);
    return Base64::Encode(cipherText);
}

struct StoredDamage {
    const char* name;
    const char* key;
    // A store-level row ("int", 'abc'), or a value of the save store (a record list, the profile).
    const char* type;
    std::string value;  // as SQL writes it
    // What the game reads back; true when it sees the default.
    std::function<bool()> readsDefault;
    const char* warning;
};

void PrintTo(const StoredDamage& damage, std::ostream* out) {
    *out << damage.name;
}

std::string Quoted(const std::string& text) {
    return "'" + text + "'";
}

bool ProgressIsEmpty() {
    return SaveStore::GetProgressEntries().empty() && !SaveStore::FindProgressEntry("reach-the-gate");
}

const char* const kUnreadableRow = "is unreadable and was skipped";
const char* const kUnreadableRecord = "cannot read the value of";

std::vector<StoredDamage> Damages() {
    return {
        {"TextInAnIntegerRow", "guest", "int", "'abc'", [] { return !SaveStore::IsGuestMode(); },
         kUnreadableRow},
        {"FractionInAnIntegerRow", "guest", "int", "3.75", [] { return !PlayerPrefs::HasKey("guest"); },
         kUnreadableRow},
        {"NullInAnIntegerRow", "guest", "int", "NULL", [] { return PlayerPrefs::GetInt("guest", 7) == 7; },
         kUnreadableRow},
        {"FloatBeyondItsRange", "float.music", "float", "1.0e+300",
         [] { return SaveStore::GetFloat("music", 0.5f) == 0.5f; }, kUnreadableRow},
        {"TextInAFloatRow", "float.music", "float", "'loud'",
         [] { return SaveStore::GetFloat("music", 0.5f) == 0.5f; }, kUnreadableRow},
        {"NumberInATextRow", SaveKeys::kProgress.data(), "string", "42", ProgressIsEmpty, kUnreadableRow},
        {"ProgressWithADamagedCipherBlock", SaveKeys::kProgress.data(), "string", Quoted(DamagedBlockRow()),
         ProgressIsEmpty, kUnreadableRecord},
        {"ProgressWithMembersOfAnotherType", SaveKeys::kProgress.data(), "string",
         Quoted(EncryptedRow(R"([{"id":5,"done":true}])")), ProgressIsEmpty, kUnreadableRecord},
        {"ProgressWithInvalidUtf8", SaveKeys::kProgress.data(), "string",
         Quoted(EncryptedRow("[{\"id\":\"gate\xff\xfe\",\"done\":true}]")), ProgressIsEmpty,
         kUnreadableRecord},
        {"CheckpointsThatAreNotAList", SaveKeys::kCheckpoints.data(), "string",
         Quoted(EncryptedRow(R"({"level":2,"reached":true})")),
         [] { return !SaveStore::GetCurrentCheckpoint() && SaveStore::GetCheckpoints().empty(); },
         kUnreadableRecord},
        {"LevelNumberBeyondItsType", SaveKeys::kLevels.data(), "string",
         Quoted(EncryptedRow(R"([{"serverValue":null,"value":"done","level":1e20}])")),
         [] { return SaveStore::GetLevelRecords().empty(); }, kUnreadableRecord},
        {"ResourceAmountThatIsText", SaveKeys::kResources.data(), "string",
         Quoted(EncryptedRow(R"([{"id":"coins","secondValue":null,"amount":"lots"}])")),
         [] {
             return SaveStore::FindResourceRecord("coins", {"coins", nullptr, 3.0f}).amount == 3.0f;
         },
         kUnreadableRecord},
        {"ProfileThatIsNotAnObject", SaveKeys::kProfile.data(), "string", Quoted(EncryptedRow("[1,2]")),
         [] { return !SaveStore::GetProfile(); }, kUnreadableRecord},
    };
}

class StoredDamageTest : public testing::TestWithParam<StoredDamage> {
protected:
    StoredDamageTest() { SaveStoreSandbox::ConfigureSettings("http://127.0.0.1:9/"); }
    ~StoredDamageTest() override {
        SaveStore::Reset();
        PlayerPrefs::Close();
    }

    // A run of the game on the data folder: the store opened afresh.
    void StartRun() {
        ASSERT_TRUE(PlayerPrefs::Open(data_.path()));
        SaveStore::Reset();
    }

    std::filesystem::path storeFile() const { return PlayerPrefs::StoreFile(data_.path()); }

    test::TempFolder data_;
};

TEST_P(StoredDamageTest, ReadsAsTheDefaultWithOneWarningAndIsNeverRewrittenOrLost) {
    const StoredDamage& damage = GetParam();
    StartRun();
    PlayerPrefs::SetInt("earlier", 1);
    PlayerPrefs::Save();
    PlayerPrefs::Close();
    RunOnFile(storeFile(), "INSERT INTO prefs VALUES ('" + std::string(damage.key) + "', '" + damage.type +
                               "', " + damage.value + ")");

    LogCapture log;
    StartRun();
    EXPECT_TRUE(damage.readsDefault());
    EXPECT_TRUE(damage.readsDefault()) << "read again";
    EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, damage.warning));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "'" + std::string(damage.key) + "'"));
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);

    PlayerPrefs::SetInt("played", 1);
    PlayerPrefs::Save();
    // A row the store cannot read stays in its place; a record that does not read is kept aside, so the
    // game can store the key anew without losing it.
    const bool keptAside = damage.warning == kUnreadableRecord;
    const std::string keptUnder = std::string(damage.key) + (keptAside ? ".damaged-1" : "");
    EXPECT_EQ(StoredValue(storeFile(), keptUnder), std::vector<std::string>{damage.value});
    if (keptAside) {
        EXPECT_TRUE(StoredValue(storeFile(), damage.key).empty());
    }
    EXPECT_EQ(StoredValue(storeFile(), "played"), std::vector<std::string>{"1"});
    EXPECT_EQ(StoredValue(storeFile(), "earlier"), std::vector<std::string>{"1"});
}

INSTANTIATE_TEST_SUITE_P(Kinds, StoredDamageTest, testing::ValuesIn(Damages()),
                         [](const auto& info) { return std::string(info.param.name); });

// A prefs table that the store did not make (here one without its primary key, where every save would
// add a row) is moved aside with the file, and a fresh store starts.
TEST_F(StoredDamageTest, AForeignTableIsMovedAsideAndAFreshOneServesEveryRun) {
    RunOnFile(storeFile(),
              "CREATE TABLE prefs (key TEXT, type TEXT, value);"
              "INSERT INTO prefs VALUES ('guest', 'int', 1), ('float.music', 'float', 0.25)");

    LogCapture log;
    for (int run = 1; run <= 3; ++run) {
        StartRun();
        PlayerPrefs::SetInt("guest", run);
        SaveStore::SetFloat("music", 0.5f);
        PlayerPrefs::Save();
        PlayerPrefs::Close();
    }

    EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "prefs table was not made by this store"));
    const std::filesystem::path aside = storeFile().string() + ".damaged-1";
    EXPECT_TRUE(log.Contains(LogLevel::Warning, aside.string()));
    EXPECT_EQ(RunOnFile(aside, "SELECT key || '=' || value FROM prefs ORDER BY key"),
              (std::vector<std::string>{"float.music=0.25", "guest=1"}))
        << "the foreign table is kept as it was";
    EXPECT_EQ(RunOnFile(storeFile(), "SELECT key || '=' || value FROM prefs ORDER BY key"),
              (std::vector<std::string>{"float.music=0.5", "guest=3"}));
}

}  // namespace
}  // namespace brenloch
