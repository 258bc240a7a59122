/*
 * Runs the audio settings screen, the volume slider component and the level progress window inside
 * a stepped engine world, and compares what they leave in the mixer, the stored preferences and
 * the marker colours. The fixture parses one mixer from text and hands it to whatever the test
 * builds, so a value written by a component can be read back by parameter name. Components get
 * their references before they start, and the world is then stepped so that their start code runs
 * before a test moves a slider. A sandbox around the save store goes with each test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/audio/AudioMixer.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/canvas/Image.h"
#include "platform/ui/controls/Slider.h"
#include "src/foundation/audio/AudioManager.h"
#include "src/foundation/save/SaveStore.h"
#include "src/ui/settings/AudioSettingsScreen.h"
#include "src/ui/settings/AudioVolumeSlider.h"
#include "src/ui/settings/LevelProgressWindow.h"
#include "tests/src/foundation/windows/WindowScene.h"
#include "tests/support/EngineWorld.h"
#include "tests/support/foundation/SaveStoreSandbox.h"

namespace brenloch {
namespace {

// Two sets of parameters are needed: the settings screen writes decibels to names such as
// MusicVolume, while the volume slider goes through the audio manager to the bare names such as
// Music.
constexpr const char* kSettingsScreensMixer = R"({"groups": [{"name": "Master"}], "parameters": {
    "MasterVolume": 0, "MusicVolume": 0, "EffectsVolume": 0, "VoicesVolume": 0,
    "Music": 0, "Effects": 0, "Voices": 0}})";

class SettingsScreensTest : public testing::Test {
protected:
    float MixerValue(std::string_view parameter) const {
        // The tests expect no volume of 99, so a lookup that leaves the value untouched fails the
        // comparison instead of passing as a plausible 0.
        float value = 99.0f;
        mixer->GetFloat(parameter, value);
        return value;
    }
    static engine::Ref<engine::Slider> MakeSlider(const std::string& name) {
        return engine::GameObject::Create(name)->AddComponent<engine::Slider>();
    }
    // Fills every slider slot with a fresh slider. Slot 0 belongs to MasterVolume and slot 1 to
    // MusicVolume, which the tests rely on. Callers step the world themselves, so they can store
    // preferences before the screen starts.
    engine::Ref<AudioSettingsScreen> MakeScreen() {
        return test::window_scene::MakeComponent<AudioSettingsScreen>(
            "Audio", [this](AudioSettingsScreen& made) {
                made.mixer = mixer;
                for (std::size_t i = 0; i < made.sliders.size(); ++i)
                    made.sliders[i] = MakeSlider("Slider " + std::to_string(i));
            });
    }
    engine::Ref<AudioVolumeSlider> MakeVolumeSlider() {
        auto object = engine::GameObject::Create("Music Slider");
        // Kept inactive while it is put together, so that the volume slider does not wake before
        // its parameter name is set. Activating it and stepping once then lets it start with
        // everything in place.
        object->SetActive(false);
        object->AddComponent<engine::Slider>();
        auto slider = object->AddComponent<AudioVolumeSlider>();
        slider->parameterName = "Music";
        object->SetActive(true);
        world.Step();
        return slider;
    }
    static engine::Slider& SliderOf(const AudioVolumeSlider& slider) {
        return *slider.GetComponent<engine::Slider>();
    }

    test::EngineWorld world;
    test::SaveStoreSandbox sandbox;
    engine::Ref<engine::AudioMixer> mixer = engine::AudioMixer::Parse(kSettingsScreensMixer, "Mix");
};

TEST_F(SettingsScreensTest, SliderValuesBecomeDecibelsWithSilenceAtMinusEighty) {
    // The curve is 20 * log10(value): 0.5 gives -6.0206 and 0.0001 gives exactly the floor of -80.
    // Zero and negative values have no logarithm and land on the floor too, while 2.0 is held to 0
    // dB.
    const struct {
        float value, decibels;
    } cases[] = {{1.0f, 0.0f},   {0.5f, -6.0206f}, {0.1f, -20.0f}, {0.0001f, -80.0f},
                 {0.0f, -80.0f}, {-1.0f, -80.0f},  {2.0f, 0.0f}};
    for (const auto& c : cases)
        EXPECT_NEAR(AudioSettingsScreen::ToDecibels(c.value), c.decibels, 1e-3f) << c.value;
}

TEST_F(SettingsScreensTest, MovingASliderSetsItsMixerVolumeAndStoresTheSliderValue) {
    auto screen = MakeScreen();
    world.Step();
    screen->sliders[1]->SetValue(0.5f);
    EXPECT_NEAR(MixerValue("MusicVolume"), -6.0206f, 1e-3f);
    // The preference holds the slider position 0.5, not the -6.02 dB sent to the mixer, so it can
    // be put straight back on a slider.
    EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat("MusicVolume"), 0.5f);
    EXPECT_FLOAT_EQ(MixerValue("MasterVolume"), 0.0f);
}

TEST_F(SettingsScreensTest, StoredValuesComeBackOnlyWhenTheFirstIsStored) {
    // MasterVolume acts as the sign that anything was saved. With MusicVolume alone stored,
    // loading at start is skipped and slider 1 stays at 0.
    engine::PlayerPrefs::SetFloat("MusicVolume", 0.25f);
    auto screen = MakeScreen();
    world.Step();
    EXPECT_FLOAT_EQ(screen->sliders[1]->value(), 0.0f);

    engine::PlayerPrefs::SetFloat("MasterVolume", 0.1f);
    screen->LoadValues();
    EXPECT_FLOAT_EQ(screen->sliders[0]->value(), 0.1f);
    EXPECT_FLOAT_EQ(screen->sliders[1]->value(), 0.25f);
    // Loaded values reach the mixer through the sliders.
    EXPECT_NEAR(MixerValue("MasterVolume"), -20.0f, 1e-3f);
    // 20 * log10(0.25) is -12.041.
    EXPECT_NEAR(MixerValue("MusicVolume"), -12.041f, 1e-3f);
}

TEST_F(SettingsScreensTest, StoredValuesBeyondASlidersRangeAreHeldToItWithOneWarningEach) {
    auto screen = MakeScreen();
    world.Step();
    // Stored only after the start step, so the two warnings counted below come from the one
    // explicit load. 3e38 is finite and can be clamped to 1, whereas NaN has no nearest value in
    // the range.
    engine::PlayerPrefs::SetFloat("MasterVolume", 3e38f);
    engine::PlayerPrefs::SetFloat("MusicVolume", NAN);

    screen->LoadValues();

    EXPECT_FLOAT_EQ(screen->sliders[0]->value(), 1.0f);
    EXPECT_FLOAT_EQ(MixerValue("MasterVolume"), 0.0f) << "the loudest the slider offers";
    EXPECT_FLOAT_EQ(screen->sliders[1]->value(), 0.0f) << "no number: the slider keeps its value";
    EXPECT_EQ(world.log().Count(engine::LogLevel::Warning), 2u);
    EXPECT_TRUE(world.log().Contains(engine::LogLevel::Warning, "MasterVolume"));
    EXPECT_TRUE(world.log().Contains(engine::LogLevel::Warning, "MusicVolume"));
}

TEST_F(SettingsScreensTest, AVolumeSliderShowsWhatWasSetAfterARestart) {
    auto manager = test::window_scene::MakeComponent<AudioManager>(
        "Audio Manager", [this](AudioManager& made) { made.mixer = mixer; });
    auto slider = MakeVolumeSlider();
    EXPECT_FLOAT_EQ(SliderOf(*slider).value(), 0.0f);
    SliderOf(*slider).SetValue(0.4f);
    // The manager keeps and sets twice the slider's value.
    EXPECT_FLOAT_EQ(manager->GetVolume("Music"), 0.8f);
    EXPECT_FLOAT_EQ(MixerValue("Music"), 0.8f);

    // Rebuilding the slider stands in for a restart while the manager lives on. The new slider has
    // to come back at 0.8 / 2 = 0.4, and starting it must not overwrite the kept 0.8 with its own
    // initial 0.
    engine::Object::DestroyImmediate(&slider->gameObject());
    auto restarted = MakeVolumeSlider();
    EXPECT_FLOAT_EQ(SliderOf(*restarted).value(), 0.4f);
    EXPECT_FLOAT_EQ(manager->GetVolume("Music"), 0.8f);
    restarted->Hide();
    EXPECT_FALSE(restarted->gameObject().activeSelf());
    restarted->Show();
    EXPECT_TRUE(restarted->gameObject().activeSelf());
}

TEST_F(SettingsScreensTest, LevelProgressColoursOneMarkerPerStoredLevel) {
    const engine::Color highlight(1.0f, 0.8f, 0.0f, 1.0f);
    // Three markers meet fewer, some and more records than there are markers. With 2 stored,
    // markers 0 and 1 are highlighted; with 5, all three are and the surplus records are ignored.
    for (const int stored : {0, 2, 5}) {
        SCOPED_TRACE(stored);
        std::vector<LevelRecord> records(static_cast<std::size_t>(stored));
        SaveStore::StoreLevelRecords(records);
        auto window =
            test::window_scene::MakeWindow<LevelProgressWindow>("Progress", [&](LevelProgressWindow& made) {
                for (int i = 0; i < 3; ++i)
                    made.markers.push_back(
                        engine::GameObject::Create("Marker")->AddComponent<engine::Image>());
                made.highlightColor = highlight;
            });
        window->Open();
        // Comparing the two conditions also fails a marker that is highlighted without a record
        // behind it.
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(window->markers[static_cast<std::size_t>(i)]->color() == highlight, i < stored) << i;
        engine::Object::DestroyImmediate(&window->gameObject());
    }
}

}  // namespace
}  // namespace brenloch
