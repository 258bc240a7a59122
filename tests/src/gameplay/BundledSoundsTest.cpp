/*
 * Loads two bundled scenes and checks that the sounds they ask for exist, decode and reach a mixer
 * group, and that the music slider changes the loudness actually mixed. The first test gathers
 * sound names from the scene's components and looks each up in the audio manager's list. The
 * second records the title menu's mix to a file at several slider positions and compares the
 * loudness with a recording at the slider's top. Every run builds a fresh world, so no scene or
 * slider setting carries over.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/output/AudioOutput.h"
#include "platform/core/object/GameObject.h"
#include "platform/ui/controls/Slider.h"
#include "src/foundation/audio/AudioManager.h"
#include "src/foundation/audio/SoundNames.h"
#include "src/gameplay/pickups/CheckpointTrigger.h"
#include "src/gameplay/pickups/ResourcePickup.h"
#include "src/level/effects/SurfaceEffectProbe.h"
#include "src/player/states/jumping/AirborneState.h"
#include "src/player/states/jumping/GlideState.h"
#include "src/player/states/jumping/JumpLaunchState.h"
#include "src/ui/menus/LevelButton.h"
#include "src/ui/menus/MainMenuWindow.h"
#include "src/ui/menus/TitleMenuWindow.h"
#include "tests/support/BundledContent.h"
#include "tests/support/EngineWorld.h"
#include "tests/support/FreshInput.h"
#include "tests/support/MixedSound.h"
#include "tests/support/TempFolder.h"
#include "tests/support/foundation/SaveStoreSandbox.h"

namespace brenloch {
namespace {

struct BundledScene {
    const char* bundle;
    const char* scene;
};
constexpr BundledScene kLevelOne{"content/bundles/levels.bundle.json", "scenes/Level1.scene.json"};
constexpr BundledScene kTitleMenu{"content-server/titlemenu.bundle.json", "scenes/TitleMenu.scene.json"};

// The music heard from this moment of the title menu on, once the slider has been set.
constexpr double kHeardFrom = 0.2;
constexpr double kHeardTo = 1.0;
// A share of the full loudness, not of the loudness expected in a given case.
constexpr double kLoudnessTolerance = 0.03;

// Passing true includes inactive objects, so components that are switched off when the scene loads
// are found as well.
template <class T>
std::vector<engine::Ref<T>> AllOf() {
    return engine::Object::FindObjectsOfType<T>(true);
}

// The sound names that the components of the loaded scene play through the audio manager.
std::set<std::string> SoundsAskedFor() {
    // A set, so a name that several components share is looked up once.
    std::set<std::string> names;
    for (const auto& jump : AllOf<JumpLaunchState>())
        names.insert(jump->jumpText);
    for (const auto& airborne : AllOf<AirborneState>())
        names.insert({airborne->landingSound, airborne->airJumpSound});
    for (const auto& glide : AllOf<GlideState>())
        names.insert({glide->startSound, glide->endSound});
    for (const auto& pickup : AllOf<ResourcePickup>())
        names.insert(pickup->sound);
    for (const auto& probe : AllOf<SurfaceEffectProbe>()) {
        for (const SurfaceEffect& effect : probe->effects)
            names.insert(effect.sound);
    }
    // The name is a constant here, not a field of the component, so it is added once if a trigger
    // exists at all.
    if (!AllOf<CheckpointTrigger>().empty())
        names.insert(std::string(SoundNames::kCheckpoint));
    if (!AllOf<MainMenuWindow>().empty() || !AllOf<LevelButton>().empty() ||
        !AllOf<TitleMenuWindow>().empty())
        names.insert(std::string(SoundNames::kClick));
    return names;
}

// The null checks come first because the later ones read through the pointers. Samples are counted
// per channel, so a stereo clip of 100 samples must hold 200 values.
bool Decodes(const engine::Ref<engine::AudioClip>& clip) {
    return clip != nullptr && clip->samples() > 0 && clip->sampleData() != nullptr &&
           clip->sampleData()->size() == static_cast<std::size_t>(clip->samples() * clip->channels());
}

// A fresh world for one of the bundled content's scenes, on an empty save store.
struct FreshGame {
    // Members are built in this order and destroyed in reverse, so the world exists before the
    // save sandbox and the content, and outlives them.
    test::FreshInput input;
    test::EngineWorld world;
    test::SaveStoreSandbox sandbox;
    test::BundledContent content;
};

class BundledSoundsTest : public testing::Test {
protected:
    // Closes the output even when a failed assertion ends a test early.
    ~BundledSoundsTest() override { engine::AudioOutput::Close(); }

    static void Load(const BundledScene& where) {
        test::BundledContent::LoadScene(where.bundle, where.scene);
    }

    // The title menu's mix over the heard stretch, with its music slider set to `value` at once.
    test::MixedSound TitleMenuHeardWithMusicAt(float value) {
        FreshGame game;
        // Recording begins before the scene loads, so the file covers the scene from its first
        // frame.
        EXPECT_TRUE(engine::AudioOutput::WriteToFile(folder_.path() / "mix.wav"));
        Load(kTitleMenu);
        game.world.Step();
        const auto slider = engine::GameObject::Find("Music Volume")->GetComponent<engine::Slider>();
        slider->SetValue(value);
        game.world.StepSeconds(kHeardTo);
        // The output is closed before the file is read, so that the recording is complete.
        engine::AudioOutput::Close();
        return test::MixedSound::Read(folder_.path() / "mix.wav");
    }

    test::TempFolder folder_;
};

TEST_F(BundledSoundsTest, EverySoundTheScenesPlayHasClipsThatDecodeThroughTheMixer) {
    for (const BundledScene& where : {kLevelOne, kTitleMenu}) {
        SCOPED_TRACE(where.scene);
        FreshGame game;
        Load(where);
        game.world.Step();
        const engine::Ref<AudioManager> audio = AudioManager::Instance();
        ASSERT_NE(audio, nullptr);
        const std::set<std::string> asked = SoundsAskedFor();
        // An empty set would let the loop below pass without checking anything.
        EXPECT_FALSE(asked.empty());
        for (const std::string& name : asked) {
            SCOPED_TRACE(name);
            const auto entry = std::find_if(audio->sounds.begin(), audio->sounds.end(),
                                            [&](const SoundEntry& sound) { return sound.name == name; });
            // An assertion that ends the test, because the entry is dereferenced right after it.
            ASSERT_NE(entry, audio->sounds.end()) << "no sound of this name";
            EXPECT_NE(entry->mixerGroup, nullptr);
            ASSERT_FALSE(entry->clips.empty());
            for (const auto& clip : entry->clips)
                EXPECT_TRUE(Decodes(clip));
        }
        // The sources the state machines switch on, and those of the manager's sounds playing now.
        for (const auto& source : AllOf<engine::AudioSource>()) {
            SCOPED_TRACE(source->gameObject().name());
            EXPECT_TRUE(Decodes(source->clip()));
            EXPECT_NE(source->outputAudioMixerGroup(), nullptr);
        }
        EXPECT_EQ(game.world.log().Count(engine::LogLevel::Error), 0u);
        EXPECT_EQ(game.world.log().Count(engine::LogLevel::Warning), 0u);
    }
}

TEST_F(BundledSoundsTest, TheMusicSliderSetsTheLoudnessOfTheTitleMenusMusic) {
    const test::MixedSound full = TitleMenuHeardWithMusicAt(0.0f);
    // Measured on the first channel only, and later used as the yardstick for both.
    const double fullLoudness = full.Rms(0, kHeardFrom, kHeardTo);
    // Guards the comparisons: if the music were silent at the top, silence would pass for every
    // setting.
    ASSERT_GT(fullLoudness, 0.02) << "the music is not heard at the slider's top";
    struct Case {
        const char* what;
        float slider;
        // The gain is 10 to the power of dB / 20: slider -10 gives -20 dB and 0.1, and -3.0103
        // gives about -6.02 dB and 0.5. The bottom gives -80 dB, or 0.0001, which the tolerance
        // accepts as zero.
        double gain;
    };
    // The slider runs from -40 to 0 and the audio manager keeps twice its value, in decibels.
    const Case cases[] = {
        {"-20 dB is a tenth", -10.0f, 0.1},
        {"-6 dB is a half", -3.0103f, 0.5},
        {"the bottom is silence", -40.0f, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const test::MixedSound heard = TitleMenuHeardWithMusicAt(c.slider);
        for (const int channel : {0, 1})
            EXPECT_NEAR(heard.Rms(channel, kHeardFrom, kHeardTo), fullLoudness * c.gain,
                        kLoudnessTolerance * fullLoudness);
    }
}

}  // namespace
}  // namespace brenloch
