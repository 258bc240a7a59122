/*
 * Checks a spawner that follows a spline at its leader's speed and drops copies of a prefab at
 * random intervals. The fixture builds the spawner inactive, so a test adds its points first and
 * then activates it, which starts the timing. Drops are collected from the world by name, and
 * position and rotation are compared with the points. The random generator is seeded, so intervals
 * and choices repeat from run to run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "platform/core/math/Quaternion.h"
#include "platform/core/math/Random.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/object/Transform.h"
#include "platform/core/object/World.h"
#include "platform/spline/Spline.h"
#include "platform/spline/SplineFollower.h"
#include "src/gameplay/gadgets/RandomSpawner.h"
#include "tests/support/EngineWorld.h"
#include "tests/support/VectorExpectations.h"

namespace brenloch {
namespace {

using engine::GameObject;
using engine::Quaternion;
using engine::Ref;
using engine::Vector3;

// A spawner riding its own follower behind a leader, dropping "Drop" prefabs every 2 to 3 s.
class RandomSpawnerTest : public testing::Test {
protected:
    RandomSpawnerTest() {
        engine::Random::InitState(7);
        prefab_->SetActive(false);
        auto track = GameObject::Create("Track")->AddComponent<engine::Spline>();
        track->SetPoints({{0, 0, 0}, {100, 0, 0}});
        leader_ = GameObject::Create("Leader")->AddComponent<engine::SplineFollower>();
        leader_->SetSpline(track);
        auto object = GameObject::Create("Spawner");
        // Kept inactive until a test has added its points, so the spawner does not start without
        // them.
        object->SetActive(false);
        object->AddComponent<engine::SplineFollower>()->SetSpline(track);
        spawner_ = object->AddComponent<RandomSpawner>();
        spawner_->prefabs = {prefab_};
        spawner_->leader = leader_;
        spawner_->minimumInterval = 2.0f;
        spawner_->maximumInterval = 3.0f;
    }

    Ref<engine::Transform> AddPoint(const Vector3& position, float yaw) {
        auto point = GameObject::Create("Point");
        point->transform().SetPositionAndRotation(position, Quaternion::Euler(0, yaw, 0));
        spawner_->points.push_back(&point->transform());
        return &point->transform();
    }

    std::vector<GameObject*> Drops() const {
        std::vector<GameObject*> drops;
        for (GameObject* object : engine::World::Current().GameObjects()) {
            // The full copy name leaves out the template, which is plain "Drop". The raw pointers
            // are good only until a step destroys their object, so a test that steps further keeps
            // a Ref.
            if (object->name() == "Drop(Clone)")
                drops.push_back(object);
        }
        return drops;
    }

    test::EngineWorld world_{0.1};
    Ref<GameObject> prefab_ = GameObject::Create("Drop");
    Ref<engine::SplineFollower> leader_;
    Ref<RandomSpawner> spawner_;
};

TEST_F(RandomSpawnerTest, RidesAtTheLeadersSpeed) {
    AddPoint({}, 0);
    spawner_->gameObject().SetActive(true);
    // A negative speed shows that the direction is copied along with the amount.
    leader_->SetFollowSpeed(-4.0f);
    world_.Step(2);
    EXPECT_FLOAT_EQ(spawner_->GetComponent<engine::SplineFollower>()->followSpeed(), -4.0f);
}

TEST_F(RandomSpawnerTest, DropsAtTheOnePointWithinTheIntervalAndRemovesTheDropAfterTwentySeconds) {
    AddPoint({1, 2, 3}, 90);
    spawner_->gameObject().SetActive(true);
    world_.StepSeconds(1.95);
    EXPECT_TRUE(Drops().empty()) << "nothing before the shortest interval";
    // At 3.05 s the longest interval has passed, so one drop is certain. A second needs at least 2
    // + 2 = 4 s, so there cannot be two.
    world_.StepSeconds(1.1);
    ASSERT_EQ(Drops().size(), 1u);
    GameObject* drop = Drops().front();
    test::ExpectNear(drop->transform().position(), {1, 2, 3}, 1e-5f);
    EXPECT_NEAR(drop->transform().eulerAngles().y, 90.0f, 1e-3f);
    const Ref<GameObject> first(drop);
    // About 23 s in all. With at most 3 s between drops at least seven have been made, and only
    // the first is over 20 s old, which leaves six or more.
    world_.StepSeconds(20.0);
    EXPECT_EQ(first, nullptr);
    EXPECT_GE(Drops().size(), 6u) << "the spawner keeps dropping";
}

TEST_F(RandomSpawnerTest, TakesPositionAndRotationFromIndependentlyDrawnPoints) {
    AddPoint({0, 0, 0}, 0);
    AddPoint({10, 0, 0}, 90);
    AddPoint({20, 0, 0}, 180);
    spawner_->gameObject().SetActive(true);
    // Stays below the 20 s lifetime, so no drop is lost: at least six, given intervals of at most
    // 3 s.
    world_.StepSeconds(19.0);
    std::set<std::pair<int, int>> pairs;
    for (GameObject* drop : Drops()) {
        const int point = static_cast<int>(std::lround(drop->transform().position().x / 10.0f));
        const int quarterTurns = static_cast<int>(std::lround(drop->transform().eulerAngles().y / 90.0f));
        // Brings the quarter turns into 0 to 3, so that 4 becomes 0 and -1 becomes 3. Point n
        // stands at x = 10n and faces n quarter turns, so unequal numbers mean that position and
        // rotation came from different points.
        const int facing = (quarterTurns % 4 + 4) % 4;
        pairs.insert({point, facing});
    }
    EXPECT_TRUE(std::ranges::any_of(pairs, [](const auto& entry) { return entry.first != entry.second; }))
        << "some drop stands at one point facing as another";
}

TEST_F(RandomSpawnerTest, DisablingCancelsThePendingDrop) {
    AddPoint({}, 0);
    spawner_->gameObject().SetActive(true);
    // One frame starts the interval, so that a drop is pending when the spawner is disabled. The 4
    // s after that outlast the longest interval of 3 s.
    world_.Step();
    spawner_->SetEnabled(false);
    world_.StepSeconds(4.0);
    EXPECT_TRUE(Drops().empty());
}

}  // namespace
}  // namespace brenloch
