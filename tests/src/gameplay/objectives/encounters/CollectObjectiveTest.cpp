/*
 * Checks a boss fight objective through its two endings: played to the defeat, or skipped because
 * an earlier visit saved it. The fixture wires a boss health to a defeat sequence, the sequence to
 * the objective, and a reward prefab to its landing spot. In a played fight the player is held
 * from the begin until the defeat has run out; both endings release the hold and spawn the reward.
 * Sounds are observed through log warnings, because the audio entries carry no clips.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/audio/AudioMixer.h"
#include "platform/core/app/Debug.h"
#include "platform/core/math/Quaternion.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/object/Transform.h"
#include "platform/core/object/World.h"
#include "src/foundation/audio/AudioManager.h"
#include "src/gameplay/creatures/sequences/DefeatSequence.h"
#include "src/gameplay/objectives/encounters/CollectObjective.h"
#include "src/gameplay/tasks/LevelTaskManager.h"
#include "src/level/health/Health.h"
#include "src/player/body/PlayerBody.h"
#include "src/player/framework/StateSelector.h"
#include "tests/src/gameplay/objectives/ObjectiveSequenceFixture.h"
#include "tests/support/VectorExpectations.h"

namespace brenloch {
namespace {

using engine::GameObject;
using engine::LogLevel;
using engine::Ref;
using engine::Vector3;

// A boss fight as the first objective: a boss whose defeat runs on its own selector, a reward that
// hops from the objective's spot at (2, 0, 0) to (2, 0, 8), and an audio manager whose sounds have no
// clips, so every play is a warning naming the sound.
class CollectObjectiveTest : public test::objectives::ObjectiveSequenceFixture {
protected:
    CollectObjectiveTest() {
        auto player = GameObject::Create("Player");
        // The player object stays inactive, so the component is registered as the instance by
        // hand; the objective's hold is then read from that same component.
        player->SetActive(false);
        player_ = player->AddComponent<PlayerBody>();
        PlayerBody::SetInstance(player_);
        StartAudio();
        auto boss = GameObject::Create("Boss");
        bossHealth_ = boss->AddComponent<Health>();
        bossHealth_->maximum = 3;
        auto defeat = boss->AddComponent<DefeatSequence>();
        defeat->health = bossHealth_;
        defeat->destination = &GameObject::Create("Pit")->transform();
        defeat->marker = &GameObject::Create("Marker")->transform();
        boss->AddComponent<StateSelector>();
        rewardPrefab_->SetActive(false);
        // A turn of 45 degrees on the prefab lets the tests tell a copy that kept the prefab's
        // rotation from one spawned with none.
        rewardPrefab_->transform().SetRotation(engine::Quaternion::Euler(0, 45, 0));
        collect_ = AddObjective<CollectObjective>();
        collect_->transform().SetPosition({2, 0, 0});
        collect_->defeatSequence = defeat;
        collect_->rewardPrefab = &rewardPrefab_->transform();
        collect_->rewardTarget = &GameObject::Create("Reward spot")->transform();
        collect_->rewardTarget->SetPosition({2, 0, 8});
        // It was enabled before its defeat sequence was set; enabling it again subscribes it.
        collect_->gameObject().SetActive(false);
        collect_->gameObject().SetActive(true);
        AddObjective();
    }

    // The object stays inactive while the mixer and sounds are filled in and is switched on last,
    // so the manager first becomes active with both in place.
    static void StartAudio() {
        auto object = GameObject::Create("Audio");
        object->SetActive(false);
        auto manager = object->AddComponent<AudioManager>();
        manager->mixer =
            engine::AudioMixer::Parse(R"({"parameters": {"Music": 0, "Effects": 0, "Voices": 0}})", "Mixer");
        for (const std::string_view name : {std::string_view(LevelTaskManager::kLevelSoundName),
                                            std::string_view(CollectObjective::kObjectiveSoundName)}) {
            SoundEntry entry;
            entry.name = std::string(name);
            manager->sounds.push_back(entry);
        }
        object->SetActive(true);
    }
    // Finds spawned copies by their name in the current world. The prefab is called plain
    // \"Reward\" and so is not counted as one.
    static std::vector<GameObject*> Rewards() {
        std::vector<GameObject*> rewards;
        for (GameObject* object : engine::World::Current().GameObjects()) {
            if (object->name() == "Reward(Clone)")
                rewards.push_back(object);
        }
        return rewards;
    }
    // The log is not cleared in these tests, so this tells whether the sound was asked for at any
    // time so far, not just since the last step.
    bool Played(std::string_view sound) {
        return world.log().Contains(LogLevel::Warning, "Sound '" + std::string(sound) + "'");
    }
    void ExpectRewardHoppedToItsSpot() {
        // A failed assertion leaves this helper before front() could be called on an empty list.
        // It also rules out a second reward.
        ASSERT_EQ(Rewards().size(), 1u);
        GameObject* reward = Rewards().front();
        EXPECT_NEAR(reward->transform().eulerAngles().y, 45.0f, 1e-3f) << "the prefab's rotation";
        world.StepSeconds(1.1);
        test::ExpectNear(reward->transform().position(), {2, 0, 8}, 1e-4f);
    }

    Ref<PlayerBody> player_;
    Ref<Health> bossHealth_;
    // Created by this initializer before the constructor body runs; the base fixture, which owns
    // the world, is already built by then.
    Ref<GameObject> rewardPrefab_ = GameObject::Create("Reward");
    Ref<CollectObjective> collect_;
};

TEST_F(CollectObjectiveTest, HoldsThePlayerUntilTheDefeatHasPlayedOutThenCompletes) {
    StartSequence();
    world.Step();
    EXPECT_EQ(trace, "b0");
    EXPECT_TRUE(player_->kinematicHold());
    EXPECT_TRUE(Played(CollectObjective::kObjectiveSoundName));
    bossHealth_->Die();
    // Five seconds after the death the objective is still open, and by six it has finished, so
    // completion follows the end of the defeat and not the death itself.
    world.StepSeconds(5.0);
    EXPECT_EQ(trace, "b0") << "the defeat is still playing";
    world.StepSeconds(1.0);
    EXPECT_EQ(trace, "b0f0b1");
    EXPECT_EQ(DoneIds(), std::vector<std::string>{"objective-0"});
    EXPECT_FALSE(player_->kinematicHold());
    EXPECT_FALSE(collect_->gameObject().activeSelf()) << "hidden on finish";
    ExpectRewardHoppedToItsSpot();
}

TEST_F(CollectObjectiveTest, ASkipOnALaterVisitGivesTheMusicAndThePlayerBackAndLeavesTheReward) {
    SaveStore::StoreProgressEntries({ProgressEntry{"objective-0", true}});
    // A skipped objective does not begin and so would not take the hold itself. Setting it here
    // shows that the finish alone releases it.
    player_->SetKinematicHold(true);
    StartSequence();
    world.Step(2);
    EXPECT_EQ(trace, "f0b1");
    EXPECT_FALSE(player_->kinematicHold());
    EXPECT_TRUE(Played(LevelTaskManager::kLevelSoundName));
    EXPECT_FALSE(Played(CollectObjective::kObjectiveSoundName)) << "it never began";
    ExpectRewardHoppedToItsSpot();
}

}  // namespace
}  // namespace brenloch
