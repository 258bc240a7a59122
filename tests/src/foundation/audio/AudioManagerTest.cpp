/*
 * Exercises the sound table, its playback sources and the mixer volumes in an engine world. A
 * typical test builds entries with Sound and Clip, passes them to Start, plays or stops them by
 * name and finds the resulting source through its tag. Volume tests put values into SaveStore
 * before the start or read the mixer after it. Some tests set the manager up by hand, to reach a
 * start that fails.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "platform/core/math/Random.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/object/NullReferenceError.h"
#include "platform/prefs/PlayerPrefs.h"
#include "src/foundation/audio/AudioManager.h"
#include "src/foundation/audio/SoundPlayback.h"
#include "src/foundation/audio/SoundSourceTag.h"
#include "src/foundation/save/SaveStore.h"
#include "tests/support/EngineWorld.h"
#include "tests/support/foundation/SaveStoreSandbox.h"

namespace brenloch {
namespace {

using engine::AudioSource;
using engine::Ref;

// The values start at 5 rather than 0, so a volume that the start sets to 0 can be told from one
// it never touched.
constexpr const char* kMixerJson = R"({"parameters": {"Music": 5.0, "Effects": 5.0, "Voices": 5.0}})";

class AudioManagerTest : public ::testing::Test {
protected:
    // At 1000 samples a second the sample count equals the length in milliseconds: 0.5 seconds
    // become 500 samples.
    static Ref<engine::AudioClip> Clip(const std::string& name, float seconds = 1.0f) {
        return engine::AudioClip::Create(name, static_cast<std::int64_t>(seconds * 1000.0f), 1, 1000);
    }
    static SoundEntry Sound(const std::string& name, std::vector<Ref<engine::AudioClip>> clips) {
        SoundEntry entry;
        entry.name = name;
        entry.volume = 1.0f;
        entry.clips = std::move(clips);
        return entry;
    }
    // The manager is set up while its object is inactive, so its start sees the whole table.
    AudioManager& Start(std::vector<SoundEntry> sounds) {
        auto object = engine::GameObject::Create("Audio");
        object->SetActive(false);
        auto manager = object->AddComponent<AudioManager>();
        manager->sounds = std::move(sounds);
        manager->mixer = mixer_;
        // The start runs within this call: tests read the restored volumes right after Start
        // returns, without stepping the world.
        object->SetActive(true);
        return *manager;
    }
    // The argument includes inactive objects, which is needed because a stopped or finished source
    // stays in the world on an inactive object.
    static std::vector<Ref<AudioSource>> Sources() {
        return engine::Object::FindObjectsOfType<AudioSource>(true);
    }
    // Each source must have a SoundSourceTag on its own object, as the tag is read directly. An
    // empty reference means that no source exists for the name.
    static Ref<AudioSource> SourceOf(const std::string& sound) {
        for (const Ref<AudioSource>& source : Sources()) {
            if (source->gameObject().GetComponent<SoundSourceTag>()->soundName == sound) {
                return source;
            }
        }
        return {};
    }
    static engine::Transform& Holder() {
        return engine::GameObject::Find(std::string(AudioManager::kHolderName))->transform();
    }
    float MixerValue(std::string_view parameter) const {
        float value = 0.0f;
        // An unknown parameter is reported as a failure here, so the initial 0 cannot pass for a
        // volume that was read.
        EXPECT_TRUE(mixer_->GetFloat(parameter, value));
        return value;
    }

    brenloch::test::EngineWorld world_;
    test::SaveStoreSandbox sandbox_;
    // Start hands this to the manager, so a test that needs another mixer replaces it before
    // calling Start.
    Ref<engine::AudioMixer> mixer_ = engine::AudioMixer::Parse(kMixerJson, "Mixer");
};

TEST_F(AudioManagerTest, RandomClipsNeverRepeatThePreviousPickAndASingleClipIsAlwaysPlayed) {
    // The fixed seed gives the same sixty picks on each run, so the final check that all three
    // clips turned up does not depend on luck.
    engine::Random::InitState(7);
    AudioManager& manager =
        Start({Sound("step", {Clip("a"), Clip("b"), Clip("c")}), Sound("door", {Clip("d")})});
    std::string previous;
    std::set<std::string> seen;
    for (int i = 0; i < 60; ++i) {
        manager.Play("step");
        const std::string picked = SourceOf("step")->clip()->name();
        // On the first pass previous is empty, which matches no clip name, so the first pick
        // passes.
        EXPECT_NE(picked, previous);
        previous = picked;
        seen.insert(picked);
        manager.Play("door");
        EXPECT_EQ(SourceOf("door")->clip()->name(), "d");
    }
    EXPECT_EQ(seen.size(), 3u);
}

TEST_F(AudioManagerTest, EachSoundHasOneSourceThatARepeatedPlayRestarts) {
    AudioManager& manager = Start({Sound("a", {Clip("a1", 2.0f)}), Sound("b", {Clip("b1")})});
    manager.Play("a");
    world_.StepSeconds(0.5);
    // Half a second into a clip of two seconds, this call must rewind the existing source to 0.
    // With b there are then two sources, not three.
    manager.Play("a");
    manager.Play("b");
    ASSERT_EQ(Sources().size(), 2u);
    EXPECT_FLOAT_EQ(SourceOf("a")->time(), 0.0f);
    EXPECT_TRUE(SourceOf("a")->isPlaying());
    EXPECT_TRUE(SourceOf("b")->isPlaying());
    EXPECT_FLOAT_EQ(SourceOf("a")->pitch(), 1.0f);
}

TEST_F(AudioManagerTest, UnknownNamesAndMissingClipsPlayNothing) {
    AudioManager& manager = Start({Sound("empty", {}), Sound("hole", {Ref<engine::AudioClip>{}})});
    manager.Play("nothing");
    manager.Stop("nothing");
    // Checked before the known sounds are played: unknown names must stay silent in the log, while
    // an entry whose clip is null has to warn.
    EXPECT_TRUE(world_.log().entries().empty());
    manager.Play("empty");
    manager.Play("hole");
    EXPECT_TRUE(Sources().empty());
    const std::string warning =
        std::string(AudioManager::kNoClipPrefix) + "hole" + std::string(AudioManager::kNoClipSuffix);
    EXPECT_TRUE(world_.log().Contains(engine::LogLevel::Warning, warning));
}

TEST_F(AudioManagerTest, PlayIsAtTheOriginUnderTheHolderAndPlayAtFollowsItsParentUntilItEnds) {
    AudioManager& manager = Start({Sound("hum", {Clip("h", 0.5f)})});
    manager.Play("hum");
    Ref<AudioSource> source = SourceOf("hum");
    EXPECT_EQ(source->transform().parent(), &Holder());
    EXPECT_EQ(source->transform().position(), engine::Vector3::zero());

    auto mover = engine::GameObject::Create("Mover");
    manager.PlayAt("hum", engine::Vector3(1, 2, 3), &mover->transform());
    // The mover was at the origin when the sound started, so the source sits at an offset of (1,
    // 2, 3), and this move carries it to (11, 2, 3).
    mover->transform().SetPosition(engine::Vector3(10, 0, 0));
    EXPECT_EQ(source->transform().parent(), &mover->transform());
    EXPECT_EQ(source->transform().position(), engine::Vector3(11, 2, 3));

    // The clip lasts 0.5 seconds, so it has ended by now. The source must then leave the mover for
    // the holder and be switched off.
    world_.StepSeconds(1.0);
    EXPECT_EQ(source->transform().parent(), &Holder());
    EXPECT_FALSE(source->gameObject().activeSelf());
}

TEST_F(AudioManagerTest, ASourceDestroyedWithItsParentIsRecreatedOnTheNextPlay) {
    AudioManager& manager = Start({Sound("hum", {Clip("h", 5.0f)})});
    auto mover = engine::GameObject::Create("Mover");
    manager.PlayAt("hum", engine::Vector3::zero(), &mover->transform());
    engine::Object::Destroy(mover);
    world_.Step(2);
    EXPECT_TRUE(Sources().empty());
    // The source hung under the mover and was lost with it, so the manager has to make a new one
    // instead of using its reference to the old.
    manager.Play("hum");
    EXPECT_TRUE(SourceOf("hum")->isPlaying());
}

TEST_F(AudioManagerTest, StopCutsALoopUnlessItMayFinishItsPass) {
    SoundEntry cut = Sound("cut", {Clip("c", 1.0f)});
    cut.loop = true;
    SoundEntry finish = Sound("finish", {Clip("f", 1.0f)});
    finish.loop = true;
    finish.letFinishOnStop = true;
    AudioManager& manager = Start({cut, finish});
    manager.Play("cut");
    manager.Play("finish");
    // Both one-second loops are now halfway through their second pass. After the stop, cut must be
    // off by the next step, while finish only loses its loop flag and plays the remaining half
    // second, which the 0.7 seconds below outlast.
    world_.StepSeconds(1.5);
    manager.Stop("cut");
    manager.Stop("finish");
    world_.Step();
    EXPECT_FALSE(SourceOf("cut")->gameObject().activeSelf());
    EXPECT_TRUE(SourceOf("finish")->isPlaying());
    EXPECT_FALSE(SourceOf("finish")->loop());
    world_.StepSeconds(0.7);
    EXPECT_FALSE(SourceOf("finish")->gameObject().activeSelf());
}

TEST_F(AudioManagerTest, SavedVolumesAreRestoredAtStartAndUnsavedOnesBecomeZero) {
    SaveStore::SetFloat("Effects", -20.0f);
    Start({});
    EXPECT_FLOAT_EQ(MixerValue("Music"), 0.0f);
    EXPECT_FLOAT_EQ(MixerValue("Effects"), -20.0f);
    EXPECT_FLOAT_EQ(MixerValue("Voices"), 0.0f);
}

struct StoredVolume {
    float stored;
    float restored;
};

// Adds the parameter through WithParamInterface because AudioManagerTest already derives from
// testing::Test; TestWithParam would bring in that base a second time.
class AudioManagerStoredVolumeTest : public AudioManagerTest,
                                     public testing::WithParamInterface<StoredVolume> {};

// The preferences file is the player's to edit: what it holds is kept to the volumes a mixer has.
TEST_P(AudioManagerStoredVolumeTest, IsHeldToTheMixersRangeWithOneWarning) {
    // The Master group takes its volume from the Music parameter here, so the restored value can
    // be checked in the group's gain as well as in the parameter.
    mixer_ = engine::AudioMixer::Parse(
        R"({"groups": [{"name": "Master", "volume": "Music"}], "parameters": {"Music": 0.0, "Effects": 0.0,
                                                                            "Voices": 0.0}})",
        "Mixer");
    SaveStore::SetFloat("Music", GetParam().stored);

    Start({});

    EXPECT_FLOAT_EQ(MixerValue("Music"), GetParam().restored);
    EXPECT_FLOAT_EQ(mixer_->GainOf(*mixer_->FindMatchingGroups("Master").front()),
                    engine::AudioMixer::DecibelsToGain(GetParam().restored));
    // Only Music has a stored value, so a count of one also shows that the unsaved Effects and
    // Voices cause no warning.
    EXPECT_EQ(world_.log().Count(engine::LogLevel::Warning), 1u);
    EXPECT_TRUE(world_.log().Contains(engine::LogLevel::Warning, "Music"));
}

// Finite values go to the nearer end of the range: 3e38 to the loudest volume, -1e30 to silence.
// NaN and infinity become 0, like a volume that was never saved; infinity is not treated as a very
// loud value.
INSTANTIATE_TEST_SUITE_P(Volumes, AudioManagerStoredVolumeTest,
                         testing::Values(StoredVolume{3e38f, engine::AudioMixer::kLoudestDecibels},
                                         StoredVolume{-1e30f, engine::AudioMixer::kSilenceDecibels},
                                         StoredVolume{NAN, 0.0f}, StoredVolume{INFINITY, 0.0f}));

TEST_F(AudioManagerTest, SetVolumeSetsTheMixerAndSavesTheValueUnchanged) {
    AudioManager& manager = Start({});
    manager.SetVolume("Voices", -35.5f);
    EXPECT_FLOAT_EQ(MixerValue("Voices"), -35.5f);
    // Reads the preference directly under its prefixed key, past SaveStore, to show that -35.5 is
    // stored as it was given, without scaling.
    EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat(std::string(SaveKeys::kFloatPrefix) + "Voices"), -35.5f);
    EXPECT_FLOAT_EQ(manager.GetVolume("Voices"), -35.5f);
}

TEST_F(AudioManagerTest, PlayAtStartSoundsPlayAndTheManagerBecomesTheInstance) {
    SoundEntry music = Sound("Music", {Clip("theme")});
    music.playAtStart = true;
    AudioManager& manager = Start({music});
    EXPECT_EQ(AudioManager::Instance().get(), &manager);
    EXPECT_TRUE(SourceOf("Music")->isPlaying());
    manager.Stop("Music");
    EXPECT_FALSE(SourceOf("Music")->isPlaying());
}

TEST_F(AudioManagerTest, ARepeatedNameStopsTheStartBeforeTheVolumeRestore) {
    SaveStore::SetFloat("Music", -3.0f);
    auto object = engine::GameObject::Create("Audio");
    object->SetActive(false);
    auto manager = object->AddComponent<AudioManager>();
    manager->sounds = {Sound("a", {Clip("x")}), Sound("a", {Clip("y")})};
    manager->mixer = mixer_;
    object->SetActive(true);
    EXPECT_TRUE(world_.log().Contains(engine::LogLevel::Exception, "repeated sound name a"));
    // The initial 5 is still there. Had the start gone on to the restore, the saved -3 would have
    // replaced it.
    EXPECT_FLOAT_EQ(MixerValue("Music"), 5.0f);
}

TEST_F(AudioManagerTest, WithoutAMixerStartAndSetVolumeFail) {
    auto object = engine::GameObject::Create("Audio");
    object->SetActive(false);
    auto manager = object->AddComponent<AudioManager>();
    // The mixer is left unset. The failed start ends up in the log and SetActive returns normally,
    // whereas the direct SetVolume call below throws to its caller.
    object->SetActive(true);
    EXPECT_TRUE(world_.log().Contains(engine::LogLevel::Exception, "no mixer"));
    EXPECT_THROW(manager->SetVolume("Music", 1.0f), engine::NullReferenceError);
}

TEST_F(AudioManagerTest, TheSharedPlayGoesThroughTheCurrentManagerAndIsSkippedWithoutOne) {
    // No manager has started yet, so the call must return without throwing and without creating a
    // source. The same call after Start has to reach the new manager, though the test never passes
    // it one.
    PlaySoundAt("step", engine::Vector3(1.0f, 2.0f, 3.0f));
    EXPECT_TRUE(Sources().empty());

    Start({Sound("step", {Clip("x")})});
    PlaySoundAt("step", engine::Vector3(1.0f, 2.0f, 3.0f));
    ASSERT_TRUE(SourceOf("step"));
    EXPECT_TRUE(SourceOf("step")->isPlaying());
    EXPECT_EQ(SourceOf("step")->transform().position(), engine::Vector3(1.0f, 2.0f, 3.0f));
}

}  // namespace
}  // namespace brenloch
