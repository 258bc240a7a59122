/*
 * Parses mixer descriptions in JSON and checks the groups, exposed parameters and volumes that
 * come out, along with the errors logged for entries that cannot be used. Groups form a tree
 * through their parents' names, and a group's path joins the names from the root down. Volume
 * names tie a group to exposed parameters, so setting a parameter changes the gain of that group
 * and of those below it. Most tests parse strings directly, while one goes through files.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "platform/audio/AudioMixer.h"
#include "tests/support/EngineWorld.h"
#include "tests/support/TempFolder.h"

using engine::AudioMixer;
using engine::AudioMixerGroup;
using engine::LogLevel;
using engine::Ref;
using testing::ElementsAre;

namespace {

// No group names a volume here, so these parameters are plain named values; kVolumeMixerJson below
// ties them to groups.
constexpr const char* kMixerJson = R"({
  "groups": [ { "name": "Master" },
              { "name": "Music", "parent": "Master" },
              { "name": "Effects", "parent": "Master" },
              { "name": "Footsteps", "parent": "Effects" } ],
  "parameters": { "MusicVolume": -5.0, "EffectsVolume": 0 }
})";

// Keeps the order in which the groups were returned, so the comparisons check order as well as
// content.
std::vector<std::string> PathsOf(const std::vector<Ref<AudioMixerGroup>>& groups) {
    std::vector<std::string> paths;
    for (const auto& group : groups)
        paths.push_back(group->path());
    return paths;
}

class AudioMixerTest : public testing::Test {
protected:
    brenloch::test::EngineWorld world_;
};

TEST_F(AudioMixerTest, ExposedParametersStartAtTheirDefaultsAndTakeNewValues) {
    const Ref<AudioMixer> mixer = AudioMixer::Parse(kMixerJson, "Main");
    ASSERT_NE(mixer, nullptr);
    // A value that no parameter has, so the checks below show that GetFloat wrote to it.
    float value = 99.0f;
    EXPECT_TRUE(mixer->GetFloat("MusicVolume", value));
    EXPECT_FLOAT_EQ(value, -5.0f);

    EXPECT_TRUE(mixer->SetFloat("MusicVolume", -20.0f));
    EXPECT_TRUE(mixer->GetFloat("MusicVolume", value));
    EXPECT_FLOAT_EQ(value, -20.0f);
    EXPECT_TRUE(mixer->GetFloat("EffectsVolume", value));
    EXPECT_FLOAT_EQ(value, 0.0f);

    // Clearing goes back to the default from the description, -5, and not to 0.
    EXPECT_TRUE(mixer->ClearFloat("MusicVolume"));
    EXPECT_TRUE(mixer->GetFloat("MusicVolume", value));
    EXPECT_FLOAT_EQ(value, -5.0f);
}

TEST_F(AudioMixerTest, ParametersThatAreNotExposedAreRefused) {
    const Ref<AudioMixer> mixer = AudioMixer::Parse(kMixerJson, "Main");
    float value = 7.0f;
    // Parameter names are case-sensitive.
    EXPECT_FALSE(mixer->SetFloat("musicvolume", 1.0f));
    EXPECT_FALSE(mixer->GetFloat("Missing", value));
    EXPECT_FALSE(mixer->ClearFloat("Missing"));
    // A refused GetFloat leaves the caller's variable as it was.
    EXPECT_FLOAT_EQ(value, 7.0f);
}

TEST_F(AudioMixerTest, GroupsAreFoundByAnyPartOfTheirPath) {
    const Ref<AudioMixer> mixer = AudioMixer::Parse(kMixerJson, "Main");
    // The text is looked for in the whole path, so \"Master\" also finds every group below it.
    // \"ffects/\" needs the slash after the name, which only the path of a child of Effects
    // contains. Matches come in the order of the description.
    EXPECT_THAT(PathsOf(mixer->FindMatchingGroups("Master")),
                ElementsAre("Master", "Master/Music", "Master/Effects", "Master/Effects/Footsteps"));
    EXPECT_THAT(PathsOf(mixer->FindMatchingGroups("ffects/")), ElementsAre("Master/Effects/Footsteps"));
    EXPECT_THAT(PathsOf(mixer->FindMatchingGroups("usic")), ElementsAre("Master/Music"));
    EXPECT_TRUE(mixer->FindMatchingGroups("Voice").empty());

    const Ref<AudioMixerGroup> music = mixer->FindMatchingGroups("Music").front();
    EXPECT_EQ(music->name(), "Music");
    EXPECT_EQ(music->audioMixer(), mixer);
}

// The four errors are the second Music, the Voice whose parent does not exist, the group without a
// name and the parameter whose value is text. Each costs only its own entry: the rest of the mixer
// still loads. Groups are numbered from 0 in the messages, so \"group 2\" is the third entry, the
// duplicate.
TEST_F(AudioMixerTest, UnusableEntriesAreLeftOutWithAnError) {
    const Ref<AudioMixer> mixer = AudioMixer::Parse(R"({
      "groups": [ { "name": "Master" }, { "name": "Music", "parent": "Master" },
                  { "name": "Music", "parent": "Master" }, { "name": "Voice", "parent": "Radio" },
                  { "parent": "Master" } ],
      "parameters": { "MusicVolume": "loud", "VoiceVolume": 3 } })",
                                                    "Broken");
    ASSERT_NE(mixer, nullptr);
    EXPECT_THAT(PathsOf(mixer->FindMatchingGroups("")), ElementsAre("Master", "Master/Music"));
    float value = 0.0f;
    EXPECT_FALSE(mixer->GetFloat("MusicVolume", value));
    EXPECT_TRUE(mixer->GetFloat("VoiceVolume", value));
    EXPECT_EQ(world_.log().Count(LogLevel::Error), 4u);
    EXPECT_TRUE(world_.log().Contains(LogLevel::Error, "'Broken': group 2 is left out"));
    EXPECT_TRUE(world_.log().Contains(LogLevel::Error, "parent 'Radio'"));
}

// A chain of `depth` groups under the master group, each the parent of the next.
std::string GroupChain(int depth) {
    // The first group is written apart because it has no parent. A depth of 2 gives g0, g1 under
    // g0 and g2 under g1, so the chain holds depth + 1 groups.
    std::string json = R"({ "groups": [ { "name": "g0" })";
    for (int i = 1; i <= depth; ++i)
        json +=
            R"(, { "name": "g)" + std::to_string(i) + R"(", "parent": "g)" + std::to_string(i - 1) + "\" }";
    return json + "] }";
}

TEST_F(AudioMixerTest, AChainOfGroupsDeeperThanTheBoundKeepsItsTopAndSaysOnceWhereItWasCut) {
    const Ref<AudioMixer> mixer = AudioMixer::Parse(GroupChain(20'000), "Deep");

    ASSERT_NE(mixer, nullptr);
    const auto groups = mixer->FindMatchingGroups("");
    // g0 lies at depth 0, and the bound itself is still allowed, which makes one group more than
    // the bound.
    ASSERT_EQ(groups.size(), static_cast<std::size_t>(AudioMixer::kMaxGroupDepth) + 1);
    const std::string deepest = "g" + std::to_string(AudioMixer::kMaxGroupDepth);
    EXPECT_TRUE(groups.back()->path().ends_with("/g" + std::to_string(AudioMixer::kMaxGroupDepth - 1) + "/" +
                                                deepest));
    EXPECT_EQ(world_.log().Count(LogLevel::Error), 1u);
    // The first group dropped is the one just past the bound. Of the 20001 groups, kMaxGroupDepth
    // + 1 are kept and one is named in the message, which leaves 20000 - kMaxGroupDepth - 1
    // counted as lying under it.
    EXPECT_TRUE(world_.log().Contains(
        LogLevel::Error, "'Deep': group " + std::to_string(AudioMixer::kMaxGroupDepth + 1) + " ('g" +
                             std::to_string(AudioMixer::kMaxGroupDepth + 1) + "') and the " +
                             std::to_string(20'000 - AudioMixer::kMaxGroupDepth - 1) +
                             " groups under it are left out"));
}

TEST_F(AudioMixerTest, AGroupUnderOneLeftOutForItsDepthIsLeftOutWithoutAnotherError) {
    std::string json = GroupChain(AudioMixer::kMaxGroupDepth + 1);
    // The text ends in the three characters \"] }\", so inserting 3 from the end adds entries
    // inside the groups array. Side hangs under the one group past the bound and goes with it,
    // counted in that group's error. Music hangs under g0, so it must survive although it comes
    // after the cut.
    json.insert(json.size() - 3, R"(, { "name": "Side", "parent": "g)" +
                                     std::to_string(AudioMixer::kMaxGroupDepth + 1) +
                                     R"(" }, { "name": "Music", "parent": "g0" })");

    const Ref<AudioMixer> mixer = AudioMixer::Parse(json, "Deep");

    EXPECT_EQ(mixer->FindMatchingGroups("Side").size(), 0u);
    EXPECT_EQ(mixer->FindMatchingGroups("Music").size(), 1u) << "a group after the cut is read";
    EXPECT_EQ(world_.log().Count(LogLevel::Error), 1u);
    EXPECT_TRUE(world_.log().Contains(LogLevel::Error, "and the group under it are left out"));
}

TEST_F(AudioMixerTest, AMixerWithoutGroupsGetsAMasterGroup) {
    const Ref<AudioMixer> mixer = AudioMixer::Parse(R"({ "parameters": {} })", "Bare");
    EXPECT_THAT(PathsOf(mixer->FindMatchingGroups("")), ElementsAre("Master"));
}

TEST_F(AudioMixerTest, LoadsFromTheContentFolderAndRefusesFilesThatAreNotMixers) {
    brenloch::test::TempFolder folder;
    // Each stream is a temporary, closed at the end of its statement, so the files are complete
    // before Load reads them.
    std::ofstream(folder.path() / "GameMixer.json") << kMixerJson;
    std::ofstream(folder.path() / "Broken.json") << "[1, 2";

    const Ref<AudioMixer> mixer = AudioMixer::Load(folder.path() / "GameMixer.json");
    ASSERT_NE(mixer, nullptr);
    EXPECT_EQ(mixer->name(), "GameMixer");
    EXPECT_EQ(mixer->FindMatchingGroups("").size(), 4u);

    EXPECT_EQ(AudioMixer::Load(folder.path() / "Broken.json"), nullptr);
    EXPECT_EQ(AudioMixer::Load(folder.path() / "Absent.json"), nullptr);
    // One error for the malformed file and one for the absent file.
    EXPECT_EQ(world_.log().Count(LogLevel::Error), 2u);
}

TEST_F(AudioMixerTest, GroupsGoWithTheirMixer) {
    const Ref<AudioMixer> mixer = AudioMixer::Parse(kMixerJson, "Main");
    const Ref<AudioMixerGroup> music = mixer->FindMatchingGroups("Music").front();
    engine::Object::Destroy(mixer);
    // Destroy is given a frame to take effect. After it the references to the mixer and to its
    // group both compare equal to null, though only the mixer was destroyed explicitly.
    world_.Step();
    EXPECT_EQ(mixer, nullptr);
    EXPECT_EQ(music, nullptr);
}

// A volume may be one parameter name or a list of them, and Voices has none of its own, so it
// follows Master alone.
constexpr const char* kVolumeMixerJson = R"({
  "groups": [ { "name": "Master", "volume": "MasterVolume" },
              { "name": "Music", "parent": "Master", "volume": ["MusicVolume", "MusicCutsceneVolume"] },
              { "name": "Voices", "parent": "Master" } ],
  "parameters": { "MasterVolume": 0.0, "MusicVolume": 0.0, "MusicCutsceneVolume": 0.0 }
})";

TEST_F(AudioMixerTest, GroupVolumesAreDecibelsFromMinusEightyAsSilenceToTwentyAsTheLoudest) {
    // Between the ends the gain is 10^(dB / 20): -20 gives 0.1. From -80 down it is exactly 0, and
    // above 20 it stays at 10, so even huge or infinite input gives a finite gain. The -79 case
    // expects 1.122e-4, just more than the tolerance, so a result of 0 there would fail.
    const struct {
        float decibels, gain;
    } cases[] = {{0.0f, 1.0f},   {-6.0206f, 0.5f}, {-20.0f, 0.1f}, {6.0206f, 2.0f}, {-79.0f, 1.122e-4f},
                 {-80.0f, 0.0f}, {-120.0f, 0.0f},  {20.0f, 10.0f}, {3e38f, 10.0f},  {INFINITY, 10.0f}};
    for (const auto& c : cases)
        EXPECT_NEAR(AudioMixer::DecibelsToGain(c.decibels), c.gain, 1e-4f) << c.decibels;

    const Ref<AudioMixer> mixer = AudioMixer::Parse(kVolumeMixerJson, "Volumes");
    const Ref<AudioMixerGroup> music = mixer->FindMatchingGroups("Music").front();
    const Ref<AudioMixerGroup> voices = mixer->FindMatchingGroups("Voices").front();
    EXPECT_EQ(music->volumeParameters(), (std::vector<std::string>{"MusicVolume", "MusicCutsceneVolume"}));
    EXPECT_TRUE(voices->volumeParameters().empty());
    EXPECT_FLOAT_EQ(music->gain(), 1.0f);
    // A group is as loud as its own volume and its parents' together.
    mixer->SetFloat("MusicVolume", -6.0206f);
    mixer->SetFloat("MasterVolume", -20.0f);
    // 0.5 of its own times 0.1 from Master. Voices, checked next, has only Master's 0.1. The
    // groups were fetched before the parameters were set, so gain() follows the current values.
    EXPECT_NEAR(music->gain(), 0.05f, 1e-4f);
    EXPECT_NEAR(voices->gain(), 0.1f, 1e-4f);
    // A group's volume stages multiply, each set on its own.
    mixer->SetFloat("MusicCutsceneVolume", -6.0206f);
    // Two stages of 0.5 and Master's 0.1 give 0.025.
    EXPECT_NEAR(music->gain(), 0.025f, 1e-4f);
    mixer->SetFloat("MasterVolume", AudioMixer::kSilenceDecibels);
    // A silent parent makes the product 0 for every group below it, whatever their own volumes.
    EXPECT_FLOAT_EQ(music->gain(), 0.0f);
    EXPECT_FLOAT_EQ(voices->gain(), 0.0f);
}

TEST_F(AudioMixerTest, AGroupVolumeThatIsNotAnExposedParameterIsLeftOut) {
    const Ref<AudioMixer> mixer = AudioMixer::Parse(R"({
      "groups": [ { "name": "Master" }, { "name": "Music", "parent": "Master", "volume": "Loudness" } ],
      "parameters": { "MusicVolume": 0.0 } })",
                                                    "Unbound");
    // Only the tie to the unknown parameter is dropped. The group itself stays and plays at gain
    // 1, as if it had named no volume.
    EXPECT_EQ(world_.log().Count(LogLevel::Error), 1u);
    EXPECT_TRUE(mixer->FindMatchingGroups("Music").front()->volumeParameters().empty());
    EXPECT_FLOAT_EQ(mixer->FindMatchingGroups("Music").front()->gain(), 1.0f);
}

}  // namespace
