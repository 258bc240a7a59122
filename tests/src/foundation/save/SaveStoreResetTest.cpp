#include <gtest/gtest.h>

#include "platform/core/loop/Engine.h"
#include "src/foundation/backend/BackendProtocol.h"
#include "src/foundation/backend/ServerChange.h"
#include "src/foundation/save/SaveStore.h"
#include "tests/support/foundation/SaveStoreSandbox.h"

namespace brenloch {
namespace {

std::vector<std::string> StoredResourceIds() {
    std::vector<std::string> ids;
    for (const ResourceRecord& record :
         SaveStore::Load<std::vector<ResourceRecord>>(SaveKeys::kResources, {})) {
        ids.push_back(record.id.value_or(""));
    }
    return ids;
}

// What a session kept only in memory must not leak into the next one: the engine's reset gives a store
// that knows only what was stored.
TEST(SaveStoreResetTest, EngineResetForgetsWhatWasOnlyInMemory) {
    test::SaveStoreSandbox sandbox;
    SaveStore::StoreResourceRecords({{"stored", nullptr, 1.0f}});
    SaveStore::StoreProgressEntries({{"done", true}});
    SaveStore::UpsertResourceRecord({"unsaved", nullptr, 2.0f}, false);
    SaveStore::GetProgressEntries().push_back({"unsaved", true});

    engine::Engine::Get().Reset();

    ASSERT_EQ(SaveStore::GetResourceRecords().size(), 1u);
    EXPECT_EQ(SaveStore::GetResourceRecords()[0].id, "stored");
    EXPECT_TRUE(SaveStore::FindProgressEntry("done"));
    EXPECT_FALSE(SaveStore::FindProgressEntry("unsaved"));
    const ServerChange change{std::string(BackendProtocol::kResourceChangeKind), nullptr,
                              Json{{"resourceId", "unsaved"}, {"amount", 2}}};
    EXPECT_FALSE(SaveStore::ServerChangedLastResource({change}));
    // No autosave is pending: a full period later the stored list is unchanged.
    SaveStore::AutosaveTick(SaveStore::kAutosavePeriodSeconds);
    EXPECT_EQ(StoredResourceIds(), std::vector<std::string>{"stored"});
}

}  // namespace
}  // namespace brenloch
