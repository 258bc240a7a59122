/*
 * Checks both ends of a save: the text that lands in PlayerPrefs and the value that comes back
 * from it. A record goes out as compact JSON, is encrypted, turned into Base64 and stored as one
 * string; loading walks the same path backwards, and a text that fails on the way gives the
 * caller's default. The tests write through SaveStore and look through PlayerPrefs, or plant a
 * text in PlayerPrefs and load it through SaveStore. The sandbox's key and IV are fixed, so a
 * stored text can be decrypted by hand or compared letter by letter. Plain flags, floats and
 * vectors are checked last, as ordinary PlayerPrefs rows.
 */
#include <gtest/gtest.h>

#include <limits>

#include "platform/core/app/Debug.h"
#include "platform/prefs/PlayerPrefs.h"
#include "src/foundation/save/SaveStore.h"
#include "src/foundation/save/crypto/AesCipher.h"
#include "src/foundation/save/crypto/Base64.h"
#include "src/foundation/save/crypto/MessageDigest.h"
#include "tests/support/foundation/NestedJson.h"
#include "tests/support/foundation/SaveStoreSandbox.h"

namespace brenloch {
namespace {

using engine::PlayerPrefs;

class SaveStoreValuesTest : public ::testing::Test {
protected:
    // The framework builds a new fixture for each test, so the sandbox is set up before a body
    // runs and torn down after it.
    test::SaveStoreSandbox sandbox_;
};

TEST_F(SaveStoreValuesTest, AKeyNeverWrittenLoadsAsTheDefault) {
    EXPECT_EQ(SaveStore::Load<int>("missing", 42), 42);
    EXPECT_TRUE(SaveStore::Load<std::vector<ProgressEntry>>("missing", {}).empty());
    EXPECT_TRUE(SaveStore::GetTaskRecords().empty());
}

TEST_F(SaveStoreValuesTest, StoredValueIsBase64OfTheEncryptedCompactJson) {
    const VariantRecord record{"red", true, false};
    SaveStore::Save("variant", record);
    const std::string stored = PlayerPrefs::GetString("variant");
    // The Base64 alphabet has no brace, so finding one would mean that the JSON was stored
    // unencrypted.
    EXPECT_EQ(stored.find('{'), std::string::npos);
    const AesCipher cipher(test::SaveStoreSandbox::kKey, test::SaveStoreSandbox::kIv);
    // The comparison fixes the order of the members and the absence of spaces, not just the
    // values.
    EXPECT_EQ(cipher.Decrypt(Base64::Decode(stored)), R"({"id":"red","owned":true,"selected":false})");
    EXPECT_EQ(SaveStore::Load<VariantRecord>("variant", {}), record);
}

// Stored texts are read back by players' existing saves: the text of a save must not change. The small
// value is given whole; the long one (several kilobytes, with texts to escape, texts beyond ASCII, document
// members and floats of every kind) by the SHA-256 of its stored text.
TEST_F(SaveStoreValuesTest, TheStoredTextOfASaveStaysAsPlayersHaveIt) {
    // The comparison is with literal text, so a change in member names, member order, number
    // format, key or IV fails here.
    SaveStore::Save("small", std::vector<ResourceRecord>{{"coins", nullptr, 12.5f}});
    EXPECT_EQ(PlayerPrefs::GetString("small"),
              "zw7LgiPqTkxcSJTp0iEoFOjlovKT0GlMF/XDUcgbOqBZjUeFi0swmqXt5Yb4svWUtygp2UY3SOtN1v4S45NwlA==");
    SaveStore::Save("task",
                    std::vector<TaskRecord>{{"t1", -12, 0.5f, 99, {{1, 2, Json::array({3})}}, false}});
    EXPECT_EQ(
        PlayerPrefs::GetString("task"),
        "zdaGTy5EgcSryn0k2ysr+L/xGvuWZd+bqJpYapD53D17e/QfDz5WgpjZ2rI7zjJlT0DLF0mqInXdT6MA1GBkKHu6mx98xawoKO/"
        "VKKyecTGCPgbcyitmPKF4mZEV1JLBrAGRiN5ZEYxU7MtfXNR3CS/WlSUmeD6MjSUHB5B9SnI=");

    // The list ends up with 154 records: 150 regular ones, whose amounts need many different
    // decimal forms, and four special ones.
    std::vector<ResourceRecord> resources;
    for (int i = 0; i < 150; ++i) {
        resources.push_back({"resource-" + std::to_string(i), nullptr, static_cast<float>(i) * 0.37f});
    }
    // A record without an id, with a document that mixes a list, a nested object and a null, and
    // with a negative amount.
    resources.push_back({std::nullopt, Json{{"list", {1, 2.5, "x"}}, {"nested", {{"a", nullptr}}}}, -0.1f});
    // Quote, backslash, tab and a control character must be escaped in JSON; the amount is close
    // to the largest float.
    resources.push_back({"quote \" back \\ tab \t bell \x07 end", "extra", 3.4e38f});
    // The id holds two-byte and three-byte UTF-8 characters. JSON has no number for NaN, so this
    // record also fixes what is written in its place.
    resources.push_back({"gr\xc3\xbc\xc3\x9f \xe2\x82\xac", 7, std::numeric_limits<float>::quiet_NaN()});
    resources.push_back({"tiny", true, 1e-30f});
    SaveStore::Save("long", resources);
    const std::string stored = PlayerPrefs::GetString("long");
    // The hash says nothing about size, so this line makes sure that the text really is a long
    // one.
    EXPECT_GT(stored.size(), 8000u);
    EXPECT_EQ(MessageDigest::Sha256Hex(stored),
              "fcf0e0fb58a2483c57592921143e153f7e3ea52e1d7a4635c0cc5aab1ba6c983");
}

TEST_F(SaveStoreValuesTest, AnEmptyListIsStoredEncryptedNotRemoved) {
    SaveStore::StoreLevelRecords({});
    // Stops the test when the key is absent, since the next line would have nothing to decrypt.
    ASSERT_TRUE(PlayerPrefs::HasKey(std::string(SaveKeys::kLevels)));
    EXPECT_EQ(SaveStore::Decrypt(PlayerPrefs::GetString(std::string(SaveKeys::kLevels))), "[]");
}

TEST_F(SaveStoreValuesTest, EveryRecordTypeRoundTrips) {
    // The second entry has no id and must come back without one, not with an empty text.
    const std::vector<ProgressEntry> progress{{"a", true}, {std::nullopt, false}};
    const std::vector<LevelRecord> levels{{Json{{"best", 3}}, "value", 2}};
    const std::vector<CheckpointRecord> checkpoints{{4, "Forest", "gate", {1.0f, -2.5f, 3.25f}, true, true}};
    const std::vector<VariantRecord> variants{{"blue", true, true}};
    const std::vector<TaskRecord> tasks{{"t1", 12, 0.5f, 99, {{1, 2, Json::array({3})}}, true}};
    const std::vector<ResourceRecord> resources{{"coins", "extra", 12.5f}};
    SaveStore::Save("p", progress);
    SaveStore::Save("l", levels);
    SaveStore::Save("c", checkpoints);
    SaveStore::Save("v", variants);
    SaveStore::Save("t", tasks);
    SaveStore::Save("r", resources);
    EXPECT_EQ(SaveStore::Load<std::vector<ProgressEntry>>("p", {}), progress);
    EXPECT_EQ(SaveStore::Load<std::vector<LevelRecord>>("l", {}), levels);
    EXPECT_EQ(SaveStore::Load<std::vector<CheckpointRecord>>("c", {}), checkpoints);
    EXPECT_EQ(SaveStore::Load<std::vector<VariantRecord>>("v", {}), variants);
    EXPECT_EQ(SaveStore::Load<std::vector<TaskRecord>>("t", {}), tasks);
    EXPECT_EQ(SaveStore::Load<std::vector<ResourceRecord>>("r", {}), resources);
}

TEST_F(SaveStoreValuesTest, DamagedTextOrAnotherKeyLoadsAsTheDefaultSilently) {
    // A key of the same length with the same IV, so the text is well-formed Base64 of whole blocks
    // and only the key is wrong.
    const AesCipher otherKey(std::string(32, 'o'), test::SaveStoreSandbox::kIv);
    PlayerPrefs::SetString("other key", Base64::Encode(otherKey.Encrypt(R"([{"id":"a","done":true}])")));
    PlayerPrefs::SetString("not base64", "{\"id\":\"a\"}");
    // Three bytes are valid Base64 but not a whole number of 16-byte AES blocks.
    PlayerPrefs::SetString("wrong length", Base64::Encode("abc"));
    engine::LogCapture log;
    for (const char* key : {"other key", "not base64", "wrong length"}) {
        EXPECT_EQ(SaveStore::Load<std::vector<int>>(key, {7}), std::vector<int>{7}) << key;
    }
    // Text that cannot be decrypted is passed over without a log entry, unlike text that decrypts
    // but does not fit the type.
    EXPECT_TRUE(log.entries().empty());
    // Load turns the failure into the default; Decrypt called directly lets it out as an
    // exception.
    EXPECT_THROW(SaveStore::Decrypt("not base64!"), std::exception);
}

TEST_F(SaveStoreValuesTest, DecryptedTextOfAnotherTypeLoadsAsTheDefaultAndIsKeptAside) {
    SaveStore::Save("text", std::string("hello"));
    const std::string stored = PlayerPrefs::GetString("text");
    EXPECT_EQ(SaveStore::Load<std::vector<int>>("text", {7}), std::vector<int>{7});
    // The text decrypts to a JSON string where a list is asked for. The copy kept under the
    // suffixed key is the stored text itself, still encrypted.
    EXPECT_EQ(PlayerPrefs::GetString("text.damaged-1"), stored);
}

TEST_F(SaveStoreValuesTest, AValueIsStoredOnlyWhenItReadsBackAndARefusalKeepsTheStoredOne) {
    const struct {
        int levels;
        const char* refusal;  // a fragment of the error, or nullptr when the value is stored
    } cases[] = {
        {255, nullptr}, {256, nullptr}, {257, "nested 257 levels deep"}, {300, "nested 300 levels deep"}};
    // The limit lies between 256 levels, which are stored, and 257, which are refused.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.levels);
        // Puts a known value back for each case; otherwise the array stored by the previous case
        // would still be there.
        SaveStore::Save("value", std::string("before"));
        const std::string before = PlayerPrefs::GetString("value");
        const Json value = test::NestedArray(c.levels);
        std::string error;
        try {
            SaveStore::Save("value", value);
        } catch (const std::invalid_argument& refused) {
            error = refused.what();
        }
        if (c.refusal == nullptr) {
            EXPECT_EQ(error, "");
            EXPECT_EQ(SaveStore::Load<Json>("value", nullptr), value);
            continue;
        }
        EXPECT_NE(error.find(c.refusal), std::string::npos) << error;
        EXPECT_NE(error.find("'value'"), std::string::npos) << error;
        // The refusal must come before anything is written, so the old text is unchanged and still
        // loads.
        EXPECT_EQ(PlayerPrefs::GetString("value"), before);
        EXPECT_EQ(SaveStore::Load<std::string>("value", ""), "before");
    }
}

TEST_F(SaveStoreValuesTest, PlainSettings) {
    PlayerPrefs::SetInt("flag", 2);
    // The row exists, so the default of true is not used, and a stored 2 does not count as true.
    EXPECT_FALSE(SaveStore::GetBool("flag", true));
    EXPECT_TRUE(SaveStore::GetBool("unset", true));
    SaveStore::SetBool("flag", true);
    EXPECT_EQ(PlayerPrefs::GetInt("flag"), 1);
    SaveStore::SetFloat("music", 0.25f);
    // A float setting lives under a prefixed key, so its bare name is not the key to look for in
    // PlayerPrefs.
    EXPECT_EQ(PlayerPrefs::GetFloat(std::string(SaveKeys::kFloatPrefix) + "music"), 0.25f);
    EXPECT_EQ(SaveStore::GetFloat("music", 1.0f), 0.25f);
    EXPECT_EQ(SaveStore::GetFloat("sound", 1.0f), 1.0f);
    SaveStore::SaveVector("exit", {1.0f, 2.0f, 3.0f});
    EXPECT_EQ(PlayerPrefs::GetFloat("exit" + std::string(SaveKeys::kVectorSuffixes[2])), 3.0f);
    // A vector is three float rows, one for each suffix. With only the y row gone, the default
    // fills y alone: (1, 2, 3) loads as (1, -5, 3).
    PlayerPrefs::DeleteKey("exit" + std::string(SaveKeys::kVectorSuffixes[1]));
    const engine::Vector3 loaded = SaveStore::LoadVector("exit", {0.0f, -5.0f, 0.0f});
    EXPECT_EQ(loaded.x, 1.0f);
    EXPECT_EQ(loaded.y, -5.0f);
    EXPECT_EQ(loaded.z, 3.0f);
}

}  // namespace
}  // namespace brenloch
