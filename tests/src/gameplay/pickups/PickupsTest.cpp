/*
 * Exercises checkpoints, resource pickups, payments and the item magnet against a save store that
 * belongs to the test. Most cases enter a trigger or call Collect directly, then read the result
 * from the bank, the save store or the log. The bank starts with 10 coins, the figure that prices
 * and balances are worked out from. Entering with the player's collider should have an effect,
 * entering with the stranger's should not.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/loop/Time.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/object/Object.h"
#include "platform/core/object/Transform.h"
#include "platform/physics/colliders/BoxCollider.h"
#include "platform/physics/colliders/SphereCollider.h"
#include "src/foundation/resources/ResourceBank.h"
#include "src/foundation/resources/ResourceKinds.h"
#include "src/foundation/save/SaveStore.h"
#include "src/gameplay/pickups/CheckpointTrigger.h"
#include "src/gameplay/pickups/ItemMagnet.h"
#include "src/gameplay/pickups/ResourceCost.h"
#include "src/gameplay/pickups/ResourcePickup.h"
#include "src/player/body/PlayerBody.h"
#include "tests/support/EmptyScenes.h"
#include "tests/support/EngineWorld.h"
#include "tests/support/VectorExpectations.h"
#include "tests/support/foundation/SaveStoreSandbox.h"

namespace brenloch {
namespace {

// A save store of the test's own, a bank holding coins and a player stand-in: an inactive object with
// the player body (its start-up never runs) and a collider that the triggers are entered with.
class PickupsTest : public testing::Test {
protected:
    PickupsTest() {
        auto bankObject = engine::GameObject::Create("Bank");
        // Filled while its object is off and switched on afterwards, so the bank wakes with its
        // entries already in place. Adding the component to an active object would wake it empty.
        bankObject->SetActive(false);
        bank = bankObject->AddComponent<ResourceBank>();
        ResourceEntry coins{
            .record = ResourceRecord{std::string(ResourceKinds::kMainCurrencyId), nullptr, 0.0f},
            .startingAmount = 10.0f};
        bank->entries = {coins};
        bankObject->SetActive(true);
        player->SetActive(false);
        player->AddComponent<PlayerBody>();
        playerCollider = player->AddComponent<engine::SphereCollider>();
        stranger = engine::GameObject::Create("Stranger")->AddComponent<engine::SphereCollider>();
        world.Step();
    }

    float Coins() const { return bank->GetAmount(ResourceKinds::kMainCurrencyId); }

    // Builds each pickup with the same identifier, so a second call stands for the same pickup on
    // a later visit. The object stays off until its fields are set, because a remembered pickup
    // checks the save store when it starts.
    engine::Ref<ResourcePickup> MakePickup(bool remember) {
        auto object = engine::GameObject::Create("Pickup");
        object->SetActive(false);
        auto pickup = object->AddComponent<ResourcePickup>();
        pickup->identifier = "gold-1";
        pickup->resourceId = std::string(ResourceKinds::kMainCurrencyId);
        pickup->amount = 3;
        pickup->rememberCollected = remember;
        object->SetActive(true);
        world.Step();
        return pickup;
    }

    test::EngineWorld world{0.25};
    test::SaveStoreSandbox sandbox;
    engine::Ref<ResourceBank> bank;
    engine::Ref<engine::GameObject> player = engine::GameObject::Create("Player");
    engine::Ref<engine::Collider> playerCollider;
    engine::Ref<engine::Collider> stranger;
};

TEST_F(PickupsTest, ACheckpointSavesOnceAMinute) {
    auto checkpoint = engine::GameObject::Create("Checkpoint")->AddComponent<CheckpointTrigger>();
    checkpoint->identifier = "gate";
    auto savePoint = engine::GameObject::Create("SavePoint");
    checkpoint->savePoint = engine::Ref<engine::Transform>(savePoint->transform());
    world.Step();
    checkpoint->OnTriggerEnter(*stranger);
    EXPECT_TRUE(SaveStore::GetCheckpoints().empty()) << "only the player saves";

    struct Entry {
        double at;
        float x;
        float savedX;
    };
    // The second entry comes 30 seconds after the first save, so the saved x stays 1 although the
    // save point has moved to 2. At 61 seconds the minute is over and 3 is saved.
    const std::vector<Entry> entries = {{0.0, 1.0f, 1.0f}, {30.0, 2.0f, 1.0f}, {61.0, 3.0f, 3.0f}};
    const double start = engine::Time::time();
    for (const Entry& entry : entries) {
        // Entry times count from the start, so only the time still missing is stepped: 0, then 30,
        // then 31 seconds.
        world.StepSeconds(start + entry.at - engine::Time::time());
        savePoint->transform().SetPosition({entry.x, 0.0f, 0.0f});
        checkpoint->OnTriggerEnter(*playerCollider);
        const auto saved = SaveStore::GetCheckpoints();
        // The later save replaces the earlier one under the same identifier instead of adding a
        // second record.
        ASSERT_EQ(saved.size(), 1u) << "at " << entry.at;
        EXPECT_EQ(saved[0].id, std::optional<std::string>("gate"));
        EXPECT_FLOAT_EQ(saved[0].position.x, entry.savedX) << "at " << entry.at;
    }
}

TEST_F(PickupsTest, ACheckpointWithoutASavePointLogsAndSavesNothing) {
    auto checkpoint = engine::GameObject::Create("Checkpoint")->AddComponent<CheckpointTrigger>();
    world.Step();
    checkpoint->OnTriggerEnter(*playerCollider);
    EXPECT_TRUE(SaveStore::GetCheckpoints().empty());
    EXPECT_TRUE(world.log().Contains(engine::LogLevel::Error, "no save point"));
}

// A checkpoint saves the level of the active scene; a number too long for a level names none.
TEST(CheckpointLevelTest, TheRecordTakesTheSceneLevelAndATooLongNumberSavesLevelMinusOne) {
    // A name without a number gives level -1 quietly. 99999999999 exceeds the largest 32-bit int,
    // 2147483647, and gives -1 as well, but with an error, so the two causes can be told apart in
    // the log.
    const struct {
        const char* scene;
        int level;
        bool error;
    } cases[] = {{"Level3", 3, false}, {"Corridor", -1, false}, {"Level99999999999", -1, true}};
    for (const auto& c : cases) {
        // World, save store and scenes are built anew for each case; otherwise a logged error or a
        // saved checkpoint would carry over into the next.
        test::EngineWorld world;
        test::SaveStoreSandbox sandbox;
        test::EmptyScenes scenes;
        ASSERT_TRUE(scenes.Open(c.scene));
        auto player = engine::GameObject::Create("Player");
        player->SetActive(false);
        player->AddComponent<PlayerBody>();
        auto playerCollider = player->AddComponent<engine::SphereCollider>();
        auto checkpoint = engine::GameObject::Create("Checkpoint")->AddComponent<CheckpointTrigger>();
        checkpoint->identifier = "gate";
        checkpoint->savePoint =
            engine::Ref<engine::Transform>(engine::GameObject::Create("SavePoint")->transform());
        world.Step();

        checkpoint->OnTriggerEnter(*playerCollider);

        const auto saved = SaveStore::GetCheckpoints();
        ASSERT_EQ(saved.size(), 1u) << c.scene;
        EXPECT_EQ(saved[0].level, c.level) << c.scene;
        // Compared with the expected flag, so the check also fails when an error is logged for a
        // level that should pass quietly.
        EXPECT_EQ(world.log().Contains(engine::LogLevel::Error, "Checkpoint 'gate': the level number"),
                  c.error)
            << c.scene;
    }
}

TEST_F(PickupsTest, ARememberedPickupIsGoneOnTheNextVisitAndAnotherComesBack) {
    for (bool remember : {false, true}) {
        SCOPED_TRACE(remember ? "remembered" : "not remembered");
        // The balance carries over between the rounds: 10 becomes 13 in the first and 16 in the
        // second, hence the comparison with a fresh reading.
        const float before = Coins();
        auto first = MakePickup(remember);
        EXPECT_FALSE(first->IsCollected());
        first->Collect();
        // Destruction takes effect with the frame; after it the reference compares equal to null
        // although the variable still exists.
        world.Step();
        EXPECT_TRUE(first == nullptr) << "destroyed once collected";
        EXPECT_FLOAT_EQ(Coins(), before + 3.0f);
        auto next = MakePickup(remember);
        EXPECT_EQ(next->gameObject().activeSelf(), !remember);
        EXPECT_EQ(next->IsCollected(), remember);
        // Removed at once, so the second round does not begin with a leftover pickup of the same
        // identifier.
        engine::Object::DestroyImmediate(next->gameObject());
    }
}

TEST_F(PickupsTest, APickupWithoutABankStaysAndPaysNothing) {
    auto pickup = MakePickup(true);
    // The bank goes after the pickup has started but before it is collected. The pickup must then
    // neither vanish nor be remembered, or the player would lose its coins for good.
    engine::Object::DestroyImmediate(bank->gameObject());
    pickup->Collect();
    world.Step();
    EXPECT_FALSE(pickup == nullptr);
    EXPECT_FALSE(pickup->IsCollected());
    EXPECT_TRUE(world.log().Contains(engine::LogLevel::Error, "no resource bank"));
}

TEST_F(PickupsTest, PayingNeedsTheWholePriceAndSavesTheTaskAsARecordOfScoreZero) {
    // Given no bank, CanAfford still judges by the 10 coins of the bank in the scene: 10 is
    // enough, 11 is not.
    EXPECT_TRUE(ResourceCost::CanAfford(nullptr, 10)) << "exactly the price";
    EXPECT_FALSE(ResourceCost::CanAfford(nullptr, 11));

    // A refused payment must leave both sides untouched: the balance stays at 10 and the task gets
    // no record.
    EXPECT_FALSE(ResourceCost::TrySpend(bank.get(), "task.1.2", 11));
    EXPECT_TRUE(world.log().Contains(engine::LogLevel::Error, ResourceCost::kNotEnoughText));
    EXPECT_FLOAT_EQ(Coins(), 10.0f);
    EXPECT_FALSE(SaveStore::FindTaskRecord("task.1.2").has_value());

    int changes = 0;
    auto handler = SaveStore::TaskRecordsChanged.Subscribe([&changes] { ++changes; });
    EXPECT_TRUE(ResourceCost::TrySpend(bank.get(), "task.1.2", 4));
    // Four frames of 0.25 seconds leave time for change notices that arrive after the call. Their
    // number is not fixed, so the check below asks for at least one.
    world.Step(4);
    // The handler writes to a local variable, so the subscription ends before that variable goes
    // out of scope.
    handler.Reset();
    EXPECT_FLOAT_EQ(Coins(), 6.0f);
    const auto record = SaveStore::FindTaskRecord("task.1.2");
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(record->score, 0);
    EXPECT_FLOAT_EQ(record->value, 1.0f);
    EXPECT_GE(changes, 1);
}

TEST_F(PickupsTest, AMagnetWaitsForThePlayerThenPullsTheItemToAboveThePlayer) {
    auto magnetObject = engine::GameObject::Create("Magnet");
    auto ownCollider = magnetObject->AddComponent<engine::BoxCollider>();
    auto magnet = magnetObject->AddComponent<ItemMagnet>();
    auto item = engine::GameObject::Create("Item");
    // The item is already at the pull height of 1.5 above the player at the origin, so it travels
    // along z alone.
    item->transform().SetPosition({0.0f, 1.5f, 10.0f});
    magnet->item = engine::Ref<engine::Transform>(item->transform());
    magnet->speed = 4.0f;
    world.Step();
    EXPECT_FALSE(magnet->enabled());

    magnet->OnTriggerEnter(*stranger);
    EXPECT_FALSE(magnet->attracted());
    magnet->OnTriggerEnter(*playerCollider);
    EXPECT_TRUE(magnet->attracted());
    EXPECT_TRUE(magnet->enabled());
    // With its own collider off, the magnet cannot be triggered a second time during the pull.
    EXPECT_FALSE(ownCollider->enabled());

    // Speed 4 times 0.25 seconds is 1 m per frame: from z = 10 to 9 in the first frame, then nine
    // more to reach 0.
    world.Step();
    test::ExpectNear(item->transform().position(), {0.0f, 1.5f, 9.0f});
    world.Step(9);
    test::ExpectNear(item->transform().position(), {0.0f, 1.5f, 0.0f});
}

}  // namespace
}  // namespace brenloch
