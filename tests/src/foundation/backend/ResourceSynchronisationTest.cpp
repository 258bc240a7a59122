/*
 * Checks how snapshots of the resource list travel to the backend and what happens when a run is
 * refused, overlapped, aborted or cut short. Sync hands a snapshot to SaveStore, which starts a
 * run: the run asks for a ticket, applies the changes that come with it, then sends the snapshot.
 * A snapshot not yet accepted stays in a pending list under the account's own key, so a later run
 * can send it. Runs advance as frames are driven, so the tests wait for the end before looking at
 * the backend or the pending list.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/core/object/GameObject.h"
#include "src/foundation/backend/BackendProtocol.h"
#include "src/foundation/backend/ResourceSynchronisation.h"
#include "src/foundation/backend/WebBackend.h"
#include "src/foundation/resources/ResourceBank.h"
#include "src/foundation/save/SaveStore.h"
#include "src/foundation/save/store/PendingChanges.h"
#include "tests/support/foundation/FakeBackend.h"
#include "tests/support/foundation/FrameDriver.h"
#include "tests/support/foundation/SaveStoreSandbox.h"

namespace brenloch {
namespace {

using P = BackendProtocol;
using Snapshot = std::vector<ResourceRecord>;

// The text of a ticket's change list with one entry, as SetTicketChanges takes it. The amount is
// the new total and not a difference: 40 for coins sets coins to 40.
std::string ResourceChanges(const std::string& id, float amount) {
    return Json::array({{{"kind", P::kResourceChangeKind},
                         {"tag", nullptr},
                         {"payload", {{"resourceId", id}, {"amount", amount}}}}})
        .dump();
}

class ResourceSynchronisationTest : public ::testing::Test {
protected:
    void SetUp() override {
        backend_.Install();
        SaveStore::SaveAll(
            ProfileRecord{.sessionToken = backend_.sessionToken(), .serverProfile = ServerProfile{}});
    }
    // A run can start further requests, so it has to end before the requests are drained.
    void TearDown() override {
        test::RunFramesUntil(
            world_, [] { return !ResourceSynchronisation::running(); }, std::chrono::seconds(30));
        test::DrainWebRequests(world_);
    }

    void Sync(Snapshot snapshot) {
        SaveStore::SyncResourceRecords(std::move(snapshot), std::string(P::kResourceTicketPath),
                                       std::string(SaveKeys::kResources));
    }
    void WaitForTheRunToEnd() {
        EXPECT_TRUE(test::RunFramesUntil(
            world_, [] { return !ResourceSynchronisation::running(); }, std::chrono::seconds(30)));
    }
    // The signed-in account's snapshots still waiting for the backend.
    std::vector<Snapshot> Pending() const { return SaveStore::Load(PendingKey(), std::vector<Snapshot>{}); }
    // The token is part of the key, so one account's pending snapshots are not read for another.
    std::string PendingKey() const {
        return PendingChanges::Key(SaveKeys::kResources, backend_.sessionToken());
    }

    // The object stays inactive until its entries are filled in, so the bank finds its ids when it
    // is activated. The local handles end here, so the reference is good only while the engine
    // keeps the object.
    ResourceBank& MakeBank(const std::vector<std::string>& ids) {
        auto object = engine::GameObject::Create("Bank");
        object->SetActive(false);
        auto bank = object->AddComponent<ResourceBank>();
        for (const std::string& id : ids) {
            bank->entries.push_back(ResourceEntry{ResourceRecord{id, nullptr, 0.0f}, 1.0f});
        }
        object->SetActive(true);
        return *bank;
    }

    brenloch::test::EngineWorld world_;
    test::SaveStoreSandbox sandbox_;
    test::FakeBackend backend_;
};

TEST_F(ResourceSynchronisationTest, AcceptedSnapshotLeavesNothingPending) {
    Sync({{"coins", nullptr, 5.0f}});
    WaitForTheRunToEnd();
    ASSERT_EQ(backend_.AcceptedItems(P::kResourcePath).size(), 1u);
    EXPECT_EQ(backend_.AcceptedItems(P::kResourcePath)[0][0].at("amount"), 5.0);
    EXPECT_TRUE(Pending().empty());
}

TEST_F(ResourceSynchronisationTest, FailingTicketsKeepEverySnapshotPendingAndALaterRunSendsThem) {
    // Stands for a snapshot left by an earlier run, so two are waiting once the ticket for the
    // next one is refused.
    SaveStore::Save(PendingKey(), std::vector<Snapshot>{{{"coins", nullptr, 1.0f}}});
    backend_.SetScript(P::kResourceTicketPath, {503, "busy"});
    Sync({{"coins", nullptr, 2.0f}});
    WaitForTheRunToEnd();
    EXPECT_EQ(Pending().size(), 2u);
    backend_.ClearScript(P::kResourceTicketPath);
    Sync({{"coins", nullptr, 3.0f}});
    WaitForTheRunToEnd();
    // The later run sends the two held snapshots as well as its own: 1, 2 and 3.
    EXPECT_EQ(backend_.AcceptedItems(P::kResourcePath).size(), 3u);
    EXPECT_TRUE(Pending().empty());
}

TEST_F(ResourceSynchronisationTest, ABackendChangeOfTheLastChangedResourceHoldsTheSnapshotBack) {
    ResourceBank& bank = MakeBank({"coins", "gems"});
    backend_.SetTicketChanges(ResourceChanges("coins", 40.0f));
    Sync({{"coins", nullptr, 2.0f}});
    WaitForTheRunToEnd();
    // The change was applied first, which made coins the last changed resource.
    EXPECT_EQ(SaveStore::FindResourceRecord("coins", {}).amount, 40.0f);
    // The snapshot still says 2, which is older than the backend's 40, so it stays pending instead
    // of being sent.
    EXPECT_TRUE(backend_.AcceptedItems(P::kResourcePath).empty());
    EXPECT_EQ(Pending().size(), 1u);
    (void)bank;
}

TEST_F(ResourceSynchronisationTest, AVariantChangeFirstLetsTheSnapshotGo) {
    MakeBank({"coins"});
    SaveStore::UpsertResourceRecord({"coins", nullptr, 1.0f}, true);
    // The variant change is the first known kind in the list and decides the matter; the unknown
    // kind and the coins change after it do not hold the snapshot back.
    Json changes = Json::array({{{"kind", P::kVariantChangeKind}, {"tag", 1}, {"payload", {{"id", "red"}}}},
                                {{"kind", "unknown"}, {"tag", 1}, {"payload", 1}}});
    changes.push_back(Json::parse(ResourceChanges("coins", 9.0f))[0]);
    backend_.SetTicketChanges(changes.dump());
    Sync({{"coins", nullptr, 1.0f}});
    WaitForTheRunToEnd();
    // The bank's per-frame autosave may send a snapshot of its own after this one.
    EXPECT_FALSE(backend_.AcceptedItems(P::kResourcePath).empty());
}

TEST_F(ResourceSynchronisationTest, ServerChangedLastResourceLooksAtTheFirstKnownChange) {
    // The false leaves the record unmarked for the server, yet coins still counts as the last
    // changed resource.
    SaveStore::UpsertResourceRecord({"coins", nullptr, 1.0f}, false);
    const auto change = [](std::string_view kind, Json payload) {
        return std::optional<ServerChange>(ServerChange{std::string(kind), nullptr, std::move(payload)});
    };
    const Json coins{{"resourceId", "coins"}, {"amount", 1}};
    const Json gems{{"resourceId", "gems"}, {"amount", 1}};
    // An empty entry is skipped, so the coins change behind it is the first one looked at.
    EXPECT_TRUE(SaveStore::ServerChangedLastResource({std::nullopt, change(P::kResourceChangeKind, coins)}));
    // Gems comes first and is not the last changed resource; the coins change behind it is not
    // considered.
    EXPECT_FALSE(SaveStore::ServerChangedLastResource(
        {change(P::kResourceChangeKind, gems), change(P::kResourceChangeKind, coins)}));
    EXPECT_FALSE(SaveStore::ServerChangedLastResource(
        {change(P::kRecordChangeKind, {}), change(P::kResourceChangeKind, coins)}));
    EXPECT_FALSE(SaveStore::ServerChangedLastResource({}));
    EXPECT_FALSE(SaveStore::ApplyServerChange(ServerChange{"unknown", nullptr, nullptr}));
}

TEST_F(ResourceSynchronisationTest, OverlappingSnapshotsWaitAndOnlyTheNewestIsKept) {
    Sync({{"coins", nullptr, 1.0f}});
    // The first snapshot has started the run; this one waits and is replaced by the next, so 1 and
    // 3 are sent and 2 is not.
    Sync({{"coins", nullptr, 2.0f}});
    Sync({{"coins", nullptr, 3.0f}});
    WaitForTheRunToEnd();
    const auto accepted = backend_.AcceptedItems(P::kResourcePath);
    ASSERT_EQ(accepted.size(), 2u);
    EXPECT_EQ(accepted[0][0].at("amount"), 1.0);
    EXPECT_EQ(accepted[1][0].at("amount"), 3.0);
    EXPECT_EQ(backend_.Received(P::kResourceTicketPath).size(), 2u);
    EXPECT_TRUE(Pending().empty());
}

TEST_F(ResourceSynchronisationTest, AWorldResetDuringARunLetsTheNextSnapshotStartARun) {
    Sync({{"coins", nullptr, 1.0f}});
    Sync({{"coins", nullptr, 2.0f}});
    ASSERT_TRUE(ResourceSynchronisation::running());
    // Abandons the run half way. If the running flag survived, the next Sync would only wait
    // behind a run that no longer exists.
    engine::Engine::Get().Reset();
    EXPECT_FALSE(ResourceSynchronisation::running());

    Sync({{"coins", nullptr, 3.0f}});
    WaitForTheRunToEnd();
    const auto accepted = backend_.AcceptedItems(P::kResourcePath);
    ASSERT_FALSE(accepted.empty());
    // The snapshot that waited behind the abandoned run is not sent after the newer one.
    EXPECT_EQ(accepted.back()[0].at("amount"), 3.0);
}

TEST_F(ResourceSynchronisationTest, AnErrorDuringARunStillStoresThePendingList) {
    // This text cannot be parsed, so the run ends with an exception after the ticket has arrived.
    // The snapshot must be stored as pending even then.
    backend_.SetTicketChanges("[not json");
    engine::LogCapture log;
    Sync({{"coins", nullptr, 2.0f}});
    WaitForTheRunToEnd();
    EXPECT_EQ(Pending().size(), 1u);
    EXPECT_EQ(log.Count(engine::LogLevel::Exception), 1u);
}

TEST_F(ResourceSynchronisationTest, AutosaveStartsASynchronisationOfTheResourceList) {
    // True marks the record as changed for the server; without it the autosave would store the
    // list but start no run.
    SaveStore::UpsertResourceRecord({"coins", nullptr, 7.0f}, true);
    SaveStore::AutosaveTick(SaveStore::kAutosavePeriodSeconds);
    EXPECT_TRUE(ResourceSynchronisation::running());
    WaitForTheRunToEnd();
    // The bank's per-frame autosave may send a snapshot of its own after this one.
    EXPECT_FALSE(backend_.AcceptedItems(P::kResourcePath).empty());
}

// A coin taken just before the game stops, on one data folder: the next start's profile refresh brings
// the backend's copy from before the coin, and the coin must outlive it.
TEST_F(ResourceSynchronisationTest, ACoinTakenJustBeforeTheGameStopsOutlivesTheNextStartsRefresh) {
    const struct {
        const char* stop;
        std::function<void(ResourceBank&)> stopGame;
    } stops[] = {
        {"a quit before the autosave's period", [](ResourceBank& bank) { bank.OnApplicationQuit(); }},
        {"the game killed while the autosave's upload is on its way",
         [](ResourceBank&) {
             SaveStore::AutosaveTick(SaveStore::kAutosavePeriodSeconds);
             ASSERT_TRUE(ResourceSynchronisation::running());
         }},
    };
    for (const auto& stop : stops) {
        SCOPED_TRACE(stop.stop);
        ResourceBank& bank = MakeBank({"coins"});
        bank.SetAmount("coins", 1.0f);
        // Brings the backend to one coin before the second is taken, so the backend's copy is out
        // of date afterwards.
        Sync({{"coins", nullptr, 1.0f}});
        WaitForTheRunToEnd();
        bank.Add("coins", 1.0f);
        stop.stopGame(bank);
        // Together the two resets drop what is held in memory, as the end of the process would,
        // while the stored data stays.
        engine::Engine::Get().Reset();
        SaveStore::Reset();

        const engine::Task<bool> refresh = WebBackend::RefreshProfile();
        ASSERT_TRUE(test::RunFramesUntil(world_, [&] { return refresh.IsCompleted(); }));
        EXPECT_TRUE(refresh.Result());
        EXPECT_EQ(MakeBank({"coins"}).GetAmount("coins"), 2.0f) << "the coin is still there";
        WaitForTheRunToEnd();
        ASSERT_FALSE(backend_.AcceptedItems(P::kResourcePath).empty());
        // Accepted items pile up over both rounds, so the newest one is the one to check.
        EXPECT_EQ(backend_.AcceptedItems(P::kResourcePath).back()[0].at("amount"), 2.0)
            << "and the backend has it";
        EXPECT_TRUE(Pending().empty());
        engine::Engine::Get().Reset();
    }
}

TEST_F(ResourceSynchronisationTest, BankSetsKnownAmountsWithoutSendingThemAndLogsUnknownIds) {
    ResourceBank& bank = MakeBank({"coins"});
    EXPECT_EQ(ResourceBank::Instance().get(), &bank);
    // The entry was made with a record amount of 0 and a second value of 1, and the bank starts
    // from the latter.
    EXPECT_EQ(bank.entries[0].record.amount, 1.0f);
    engine::LogCapture log;
    bank.SetAmount("coins", 12.0f);
    bank.SetAmount("gold", 1.0f);
    EXPECT_EQ(SaveStore::FindResourceRecord("coins", {}).amount, 12.0f);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, std::string(ResourceBank::kUnknownIdText) + "gold"));
    // Not marked for the server: the autosave stores the list and starts no synchronisation.
    SaveStore::AutosaveTick(SaveStore::kAutosavePeriodSeconds);
    EXPECT_FALSE(ResourceSynchronisation::running());
    EXPECT_EQ(SaveStore::Load(SaveKeys::kResources, Snapshot{}).size(), 1u);
}

}  // namespace
}  // namespace brenloch
