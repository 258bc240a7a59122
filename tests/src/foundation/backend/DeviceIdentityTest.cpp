/*
 * Checks the order in which DeviceIdentity picks a device id: the address of a usable network
 * adapter, then the engine's identifier, then a generated GUID kept in the preferences. The tests
 * replace the adapter list and the identifier through SystemInfo's sources, which are shared by
 * the whole process and are therefore reset after each test.
 */
#include <gtest/gtest.h>

#include <regex>
#include <stdexcept>

#include "platform/core/app/SystemInfo.h"
#include "src/foundation/backend/DeviceIdentity.h"
#include "src/foundation/backend/GuidText.h"
#include "src/foundation/save/SaveStore.h"
#include "tests/support/foundation/SaveStoreSandbox.h"

namespace brenloch {
namespace {

using engine::NetworkAdapter;
using engine::SystemInfo;

class DeviceIdentityTest : public ::testing::Test {
protected:
    // Starts from the placeholder, so an engine identifier counts only in tests that set one.
    void SetUp() override { UseIdentifier(std::string(SystemInfo::unsupportedIdentifier())); }
    void TearDown() override {
        SystemInfo::SetAdapterSource({});
        SystemInfo::SetIdentifierSource({});
    }
    static void UseAdapters(std::vector<NetworkAdapter> adapters) {
        SystemInfo::SetAdapterSource([adapters] { return adapters; });
    }
    static void UseIdentifier(std::string identifier) {
        SystemInfo::SetIdentifierSource([identifier] { return identifier; });
    }

    test::SaveStoreSandbox sandbox_;
};

TEST_F(DeviceIdentityTest, FirstOperationalAdapterWithANonZeroAddressIsUsed) {
    UseAdapters({{"down", false, {0xaa, 0xbb, 0xcc, 0xdd, 0xee, 0xff}},
                 {"lo", true, {0, 0, 0, 0, 0, 0}},
                 {"none", true, {}},
                 {"eth0", true, {0x02, 0x1a, 0x2b, 0x3c, 0x4d, 0x5e}},
                 {"eth1", true, {0x11, 0x11, 0x11, 0x11, 0x11, 0x11}}});
    // Each byte becomes two uppercase digits, so 0x02 gives "02" and the leading zero stays.
    EXPECT_EQ(DeviceIdentity::MacAddress(), "021A2B3C4D5E");
    UseIdentifier("engine-id");
    EXPECT_EQ(DeviceIdentity().Id(), "021A2B3C4D5E");
}

TEST_F(DeviceIdentityTest, AnAdapterThatIsDownIsNeverUsed) {
    UseAdapters({{"down", false, {0xaa, 0xbb, 0xcc, 0xdd, 0xee, 0xff}}});
    UseIdentifier("engine-id");
    EXPECT_FALSE(DeviceIdentity::MacAddress());
    EXPECT_EQ(DeviceIdentity().Id(), "engine-id");
}

TEST_F(DeviceIdentityTest, ListingErrorFallsBackToTheEngineIdentifier) {
    SystemInfo::SetAdapterSource(
        []() -> std::vector<NetworkAdapter> { throw std::runtime_error("no list"); });
    UseIdentifier("engine-id");
    EXPECT_EQ(DeviceIdentity().Id(), "engine-id");
    // An identifier from the engine is used as it is and not stored under the device key.
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(DeviceIdentity::kDeviceKey));
}

TEST_F(DeviceIdentityTest, PlaceholderIdentifierGivesAStoredGuidReusedUntilThePreferencesAreDeleted) {
    UseAdapters({});
    const std::string firstRun = DeviceIdentity().Id();
    // The pattern is that of a version 4 GUID: the third group starts with 4, the fourth with 8,
    // 9, a or b.
    EXPECT_TRUE(std::regex_match(
        firstRun, std::regex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}")));
    EXPECT_EQ(DeviceIdentity().Id(), firstRun);
    UseIdentifier("");
    EXPECT_EQ(DeviceIdentity().Id(), firstRun);
    SaveStore::DeleteAll();
    EXPECT_NE(DeviceIdentity().Id(), firstRun);
}

TEST_F(DeviceIdentityTest, TheFirstAnswerIsKept) {
    UseAdapters({{"eth0", true, {1, 2, 3, 4, 5, 6}}});
    // One object is asked twice, since a new one would look at the changed sources again.
    DeviceIdentity identity;
    const std::string first = identity.Id();
    UseAdapters({});
    UseIdentifier("engine-id");
    EXPECT_EQ(identity.Id(), first);
}

}  // namespace
}  // namespace brenloch
