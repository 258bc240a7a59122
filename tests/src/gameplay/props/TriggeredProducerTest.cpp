/*
 * Walks a producer through its sequence: the player's entry opens it, a tray slides out, items are
 * thrown about a centre, and the tray slides home and is hidden. Enter calls the trigger handler
 * directly, so no player has to move through the box. StepTo then runs the world to a time on the
 * engine clock, and the tests read the tray, the trigger box and the copies found by Crates at
 * chosen moments. The fixed seed makes the throws repeatable.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/loop/Time.h"
#include "platform/core/math/Random.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/object/Transform.h"
#include "platform/core/object/World.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/physics/colliders/BoxCollider.h"
#include "src/gameplay/props/TriggeredProducer.h"
#include "src/player/body/PlayerBody.h"
#include "tests/support/EngineWorld.h"
#include "tests/support/VectorExpectations.h"

namespace brenloch {
namespace {

using engine::GameObject;
using engine::Ref;
using engine::Vector3;

// A producer box whose tray slides from (0, 0, 0) to (0, 0, 4); its items are scattered within 2 m of
// (10, 0, 0).
class TriggeredProducerTest : public testing::Test {
protected:
    TriggeredProducerTest() {
        engine::Random::InitState(3);
        player_->SetActive(false);
        player_->AddComponent<PlayerBody>();
        player_->AddComponent<engine::BoxCollider>();
        // The crate is just a template and stays inactive; its agent is what the flight test looks
        // up on the copies.
        crate_->SetActive(false);
        crate_->AddComponent<engine::NavMeshAgent>();
        auto box = GameObject::Create("Producer");
        box->AddComponent<engine::BoxCollider>()->SetIsTrigger(true);
        producer_ = box->AddComponent<TriggeredProducer>();
        producer_->itemPrefabs = {crate_};
        producer_->spawnPoint = &GameObject::Create("Spawn point")->transform();
        producer_->tray = GameObject::Create("Tray");
        producer_->tray->SetActive(false);
        producer_->trayDestination = &GameObject::Create("Tray out")->transform();
        producer_->trayDestination->SetPosition({0, 0, 4});
        producer_->scatterCentre = &GameObject::Create("Scatter")->transform();
        producer_->scatterCentre->SetPosition({10, 0, 0});
        producer_->scatterRadius = 2.0f;
    }

    void Enter() { producer_->OnTriggerEnter(*player_->GetComponent<engine::BoxCollider>()); }
    // Matches the name that copies carry, which leaves the template "Crate" out of the count.
    std::vector<GameObject*> Crates() const {
        std::vector<GameObject*> crates;
        for (GameObject* object : engine::World::Current().GameObjects()) {
            if (object->name() == "Crate(Clone)")
                crates.push_back(object);
        }
        return crates;
    }
    // The time is absolute, not a span from the call, so successive calls name points on one
    // timeline. Stepping ends on the first frame at or past the given time.
    void StepTo(double seconds) {
        while (engine::Time::time() < seconds)
            world_.Step();
    }

    test::EngineWorld world_{0.05};
    Ref<GameObject> player_ = GameObject::Create("Player");
    Ref<GameObject> crate_ = GameObject::Create("Crate");
    Ref<TriggeredProducer> producer_;
};

TEST_F(TriggeredProducerTest, NoItemsMovesTheTrayOutAndStraightBack) {
    world_.Step();
    Enter();
    EXPECT_TRUE(producer_->tray->activeSelf());
    EXPECT_FALSE(producer_->GetComponent<engine::BoxCollider>()->enabled()) << "it opens once";
    // The player enters after one frame. 2.2 s catches the tray near its far end at z = 4, and 4.4
    // s is late enough for the way back.
    StepTo(2.2);
    EXPECT_GT(producer_->tray->transform().position().z, 3.5f) << "out at the destination";
    StepTo(4.4);
    test::ExpectNear(producer_->tray->transform().position(), {0, 0, 0}, 1e-4f);
    EXPECT_FALSE(producer_->tray->activeSelf());
    EXPECT_TRUE(Crates().empty());
}

TEST_F(TriggeredProducerTest, DestroyedWhileItsTrayMovesOutItProducesNothing) {
    world_.Step();
    Enter();
    // Held separately because the producer, and with it the field that names the tray, is gone
    // when the tray is checked.
    const Ref<GameObject> tray = producer_->tray;
    StepTo(1.0);
    engine::Object::Destroy(producer_->gameObject());
    StepTo(4.4);
    EXPECT_GT(tray->transform().position().z, 3.5f) << "the tray's own tween ran on to its end";
    EXPECT_TRUE(Crates().empty()) << "the completion of a destroyed producer started nothing";
    EXPECT_EQ(world_.log().Count(engine::LogLevel::Exception), 0u);
}

TEST_F(TriggeredProducerTest, ThrowsItsItemsAroundTheCentreWithTheirAgentsOffInFlight) {
    producer_->itemCount = 2;
    world_.Step();
    Enter();
    // The tray has to be out before the first throw. At 2.15 s one copy is in the air, by 2.6 s it
    // has landed, and by 3.3 s the second has followed.
    StepTo(2.15);
    ASSERT_EQ(Crates().size(), 1u);
    EXPECT_FALSE(Crates().front()->GetComponent<engine::NavMeshAgent>()->enabled()) << "in flight";
    StepTo(2.6);
    GameObject* first = Crates().front();
    EXPECT_TRUE(first->GetComponent<engine::NavMeshAgent>()->enabled()) << "landed";
    const Vector3 landed = first->transform().position();
    EXPECT_FLOAT_EQ(landed.y, 0.0f);
    EXPECT_LE((landed - Vector3(10, 0, 0)).magnitude(), 2.0f);
    StepTo(3.3);
    EXPECT_EQ(Crates().size(), 2u) << "one a second";
    StepTo(6.5);
    EXPECT_FALSE(producer_->tray->activeSelf());
}

TEST_F(TriggeredProducerTest, OnlyThePlayerOpensIt) {
    auto stranger = GameObject::Create("Stranger");
    // The stranger has a collider but no PlayerBody, which the fixture's player has.
    producer_->OnTriggerEnter(*stranger->AddComponent<engine::BoxCollider>());
    EXPECT_FALSE(producer_->tray->activeSelf());
    EXPECT_TRUE(producer_->GetComponent<engine::BoxCollider>()->enabled());
}

}  // namespace
}  // namespace brenloch
