/*
 * Checks what SystemInfo reports about the machine running the tests, and that its sources can be
 * swapped. A replaced source stays in force across calls, so a test that sets one hands back an
 * empty function at its end.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include "platform/core/app/RuntimePlatform.h"
#include "platform/core/app/SystemInfo.h"

using engine::NetworkAdapter;
using engine::SystemInfo;

TEST(SystemInfoTest, DeviceIdentifierIsStableAndNotTheRawMachineId) {
    const std::string first = SystemInfo::deviceUniqueIdentifier();
    EXPECT_FALSE(first.empty());
    EXPECT_EQ(SystemInfo::deviceUniqueIdentifier(), first);
    // A machine may offer only the unsupported identifier, whose length is not fixed here; any
    // other must have 40 characters.
    if (first != SystemInfo::unsupportedIdentifier()) {
        EXPECT_EQ(first.size(), 40u);
    }
}

TEST(SystemInfoTest, OperatingSystemListsTheLoopbackAdapter) {
    bool loopbackSeen = false;
    for (const NetworkAdapter& adapter : SystemInfo::networkAdapters()) {
        loopbackSeen = loopbackSeen || adapter.name == "lo";
    }
    EXPECT_TRUE(loopbackSeen);
}

TEST(SystemInfoTest, SourcesCanBeReplacedAndRestored) {
    const std::string real = SystemInfo::deviceUniqueIdentifier();
    SystemInfo::SetIdentifierSource([] { return std::string("fixed"); });
    SystemInfo::SetAdapterSource([] {
        return std::vector<NetworkAdapter>{{"eth9", true, {1, 2, 3, 4, 5, 6}}};
    });
    EXPECT_EQ(SystemInfo::deviceUniqueIdentifier(), "fixed");
    ASSERT_EQ(SystemInfo::networkAdapters().size(), 1u);
    EXPECT_EQ(SystemInfo::networkAdapters()[0].name, "eth9");
    // An empty function selects the real source again. Without this, "fixed" would also be
    // returned to later tests in the process.
    SystemInfo::SetIdentifierSource({});
    SystemInfo::SetAdapterSource({});
    EXPECT_EQ(SystemInfo::deviceUniqueIdentifier(), real);
}

TEST(SystemInfoTest, DeviceNameIsTheHostNameUnlessReplaced) {
    // The array is zeroed and its last byte withheld from gethostname, so the name is terminated
    // even if it was cut short.
    char host[256] = {};
    ASSERT_EQ(gethostname(host, sizeof host - 1), 0);
    EXPECT_EQ(SystemInfo::deviceName(), host);
    SystemInfo::SetDeviceNameSource([] { return std::string("test-device"); });
    EXPECT_EQ(SystemInfo::deviceName(), "test-device");
    SystemInfo::SetDeviceNameSource({});
    EXPECT_EQ(SystemInfo::deviceName(), host);
}

TEST(SystemInfoTest, RuntimePlatformValuesHaveTheEngineNames) {
    using engine::RuntimePlatform;
    EXPECT_EQ(engine::RuntimePlatformName(RuntimePlatform::Android), "Android");
    EXPECT_EQ(engine::RuntimePlatformName(RuntimePlatform::LinuxPlayer), "LinuxPlayer");
    EXPECT_EQ(engine::RuntimePlatformName(RuntimePlatform::IPhonePlayer), "IPhonePlayer");
    // A number without a name gives an empty text instead of failing.
    EXPECT_EQ(engine::RuntimePlatformName(static_cast<RuntimePlatform>(99)), "");
}
