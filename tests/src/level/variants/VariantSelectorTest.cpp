/*
 * Checks how VariantSelector chooses, shows and saves one of several variants. Each test builds a
 * selector, which takes its first state from the save store during the first frame, then may call
 * Select. Results are read in three places: the selector's entries, the records in the save store
 * and the uploads received by a fake backend. Uploads arrive over later frames, so the tests run
 * the world until they come, or for a while to show that none do.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/object/GameObject.h"
#include "src/foundation/backend/BackendProtocol.h"
#include "src/foundation/save/SaveStore.h"
#include "src/level/variants/VariantSelector.h"
#include "tests/support/foundation/FakeBackend.h"
#include "tests/support/foundation/FrameDriver.h"
#include "tests/support/foundation/SaveStoreSandbox.h"

namespace {

using brenloch::BackendProtocol;
using brenloch::Json;
using brenloch::SaveStore;
using brenloch::VariantRecord;
using brenloch::VariantSelector;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

// A signed-in save store over a loopback backend, and a selector of the variants A, B and C whose start
// runs in the first frame.
class VariantSelectorTest : public ::testing::Test {
protected:
    void SetUp() override {
        backend_.Install();
        SaveStore::SaveAll(brenloch::ProfileRecord{.sessionToken = backend_.sessionToken(),
                                                   .serverProfile = brenloch::ServerProfile{}});
    }
    // Lets web requests still under way finish while the world and the backend exist, since the
    // fixture's members are destroyed only after this.
    void TearDown() override { brenloch::test::DrainWebRequests(world_); }

    // The object stays inactive while the entries are added, so the selector's start sees the full
    // list. Saved records must be stored before this call, because the step at its end runs that
    // start.
    engine::Ref<VariantSelector> MakeSelector(const std::vector<std::string>& ids = {"A", "B", "C"}) {
        auto object = engine::GameObject::Create("Player");
        object->SetActive(false);
        auto selector = object->AddComponent<VariantSelector>();
        for (const auto& id : ids) {
            auto look = engine::GameObject::Create("Look " + id);
            // The starting state is wrong on purpose: every entry is owned and selected, and only
            // C's look is shown. The states the tests expect can therefore come only from the
            // selector's own start.
            look->SetActive(id == "C");
            selector->entries.push_back({.id = id, .owned = true, .selected = true, .variantObject = look});
        }
        object->SetActive(true);
        world_.Step();
        return selector;
    }

    // Each entry as "id owned selected shown", with 0 and 1 for the flags.
    static std::vector<std::string> States(const VariantSelector& selector) {
        std::vector<std::string> states;
        for (const auto& entry : selector.GetEntries())
            states.push_back(entry.id + " " + Bit(entry.owned) + Bit(entry.selected) +
                             Bit(entry.variantObject->activeSelf()));
        return states;
    }
    static std::string Bit(bool flag) { return flag ? "1" : "0"; }

    // The ids of the variant uploads, once `count` of them arrived.
    std::vector<std::string> UploadedIds(std::size_t count) {
        // The count is a minimum. Uploads beyond it that have arrived by then are returned too, so
        // the callers' exact matchers fail on them.
        EXPECT_TRUE(brenloch::test::RunFramesUntil(world_, [&] { return Uploads().size() >= count; }));
        std::vector<std::string> ids;
        for (const auto& request : Uploads())
            ids.push_back(Json::parse(request.body).at("id").get<std::string>());
        return ids;
    }
    std::vector<brenloch::test::TestHttpRequest> Uploads() const {
        return backend_.Received(BackendProtocol::kVariantTicketPath);
    }

    // Declared first, so the world is destroyed after the sandbox and the backend.
    brenloch::test::EngineWorld world_;
    brenloch::test::SaveStoreSandbox sandbox_;
    brenloch::test::FakeBackend backend_;
};

TEST_F(VariantSelectorTest, AFreshSaveShowsTheFirstVariantOwnedAndSelectedAndSavesNothing) {
    auto selector = MakeSelector();

    EXPECT_THAT(States(*selector), ElementsAre("A 111", "B 000", "C 000"));
    // An upload would take some frames to arrive, so time passes before its absence is checked.
    brenloch::test::RunFramesFor(world_, 0.3);
    EXPECT_TRUE(SaveStore::GetVariantRecords().empty());
    EXPECT_TRUE(Uploads().empty());
}

TEST_F(VariantSelectorTest, SavedRecordsAreRestored) {
    // The flags are owned, then selected. C has no record, and it ends up neither owned nor
    // selected although its entry began as both.
    SaveStore::StoreVariantRecords({{"A", true, false}, {"B", true, true}});

    auto selector = MakeSelector();

    EXPECT_THAT(States(*selector), ElementsAre("A 100", "B 111", "C 000"));
    EXPECT_TRUE(world_.log().Contains(engine::LogLevel::Info, "B"));
}

TEST_F(VariantSelectorTest, SelectingAnotherVariantSavesTheOldOneClearedThenTheNewOne) {
    auto selector = MakeSelector();

    selector->Select("B");

    EXPECT_THAT(States(*selector), ElementsAre("A 100", "B 111", "C 000"));
    // The store lists A, cleared, before B. A had no record until this selection, as a fresh start
    // saves nothing.
    EXPECT_THAT(SaveStore::GetVariantRecords(),
                ElementsAre(VariantRecord{"A", true, false}, VariantRecord{"B", true, true}));
    // Compared without order, because the two uploads may reach the backend either way round.
    EXPECT_THAT(UploadedIds(2), UnorderedElementsAre("A", "B"));
}

TEST_F(VariantSelectorTest, ReselectingTheSelectedVariantSavesItTwice) {
    auto selector = MakeSelector();

    selector->Select("A");

    EXPECT_THAT(States(*selector), ElementsAre("A 111", "B 000", "C 000"));
    // The two saves for A leave a single record, as the second replaces the first, while the
    // backend still receives both uploads.
    EXPECT_THAT(SaveStore::GetVariantRecords(), ElementsAre(VariantRecord{"A", true, true}));
    EXPECT_THAT(UploadedIds(2), ElementsAre("A", "A"));
}

TEST_F(VariantSelectorTest, AnUnknownIdIsLoggedAndChangesAndSavesNothing) {
    auto selector = MakeSelector();

    selector->Select("Z");

    // The quotes are part of the searched text, so a stray Z elsewhere in the log doesn't match.
    EXPECT_TRUE(world_.log().Contains(engine::LogLevel::Error, "'Z'"));
    EXPECT_THAT(States(*selector), ElementsAre("A 111", "B 000", "C 000"));
    brenloch::test::RunFramesFor(world_, 0.3);
    EXPECT_TRUE(SaveStore::GetVariantRecords().empty());
    EXPECT_TRUE(Uploads().empty());
}

TEST_F(VariantSelectorTest, AnEmptyListSelectsNothingAtStart) {
    // With no entries there is no first variant to fall back on, and the start must get through
    // that without an exception or an error in the log.
    auto selector = MakeSelector({});

    EXPECT_TRUE(selector->GetEntries().empty());
    EXPECT_EQ(world_.log().Count(engine::LogLevel::Exception), 0u);
    EXPECT_EQ(world_.log().Count(engine::LogLevel::Error), 0u);
}

}  // namespace
