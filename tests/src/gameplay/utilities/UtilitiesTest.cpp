/*
 * Drives the small gameplay utilities through a simulated engine that the tests step frame by
 * frame, then reads object state, component output and the error log. A test builds its objects by
 * hand, fills in the public fields, steps the world so that start-up and updates run, and checks
 * the result. Where a component needs its fields at the moment it is enabled, the object is
 * switched off first and switched on once they are filled. Several inputs contain a null entry or
 * an unknown name on purpose, to pin down what happens then.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/object/Transform.h"
#include "platform/physics/colliders/SphereCollider.h"
#include "platform/render/camera/Camera.h"
#include "platform/render/renderers/MeshRenderer.h"
#include "platform/render/renderers/SpriteRenderer.h"
#include "platform/terrain/Terrain.h"
#include "platform/terrain/TerrainCollider.h"
#include "platform/terrain/TerrainData.h"
#include "platform/ui/canvas/Text.h"
#include "platform/ui/layout/VerticalLayoutGroup.h"
#include "src/foundation/tags/GameTags.h"
#include "src/gameplay/utilities/layout/LayoutRefresher.h"
#include "src/gameplay/utilities/layout/ParentLayoutRefresher.h"
#include "src/gameplay/utilities/layout/TextSetter.h"
#include "src/gameplay/utilities/scene/DistanceCuller.h"
#include "src/gameplay/utilities/scene/RandomSoundOnEnter.h"
#include "src/gameplay/utilities/scene/TagUtil.h"
#include "src/gameplay/utilities/scene/TerrainCloner.h"
#include "src/gameplay/utilities/shaders/ShaderVectorApplier.h"
#include "src/gameplay/utilities/shaders/ShaderVectorLibrary.h"
#include "src/gameplay/utilities/timing/FrameRateCounter.h"
#include "src/gameplay/utilities/timing/SpriteFade.h"
#include "src/gameplay/utilities/variants/VariantActivator.h"
#include "src/player/body/PlayerBody.h"
#include "tests/support/EngineWorld.h"

namespace brenloch {
namespace {

using engine::GameObject;
using engine::LogLevel;
using engine::Ref;
using engine::Vector3;

// Frames of 0.1 s.
class UtilitiesTest : public testing::Test {
protected:
    // The starting state is passed explicitly because a switch is only proved on an object that
    // starts in the opposite state, as Near does: it is off before the culler shows it.
    static Ref<GameObject> ObjectAt(const std::string& name, const Vector3& position, bool active) {
        auto object = GameObject::Create(name);
        object->transform().SetPosition(position);
        object->SetActive(active);
        return object;
    }

    // One Step moves time by 0.1 s, so StepSeconds(4.5) covers 45 frames. As a member of the base
    // fixture it is constructed before the object fields of derived fixtures and destroyed after
    // them.
    test::EngineWorld world_{0.1};
};

// The order of the steps is the point here: a frame may change one object, so the objects not yet
// reached must keep their old state until their turn.
TEST_F(UtilitiesTest, DistanceCullerLooksAtOneObjectPerFrameThenRestsFiveSeconds) {
    auto camera = GameObject::Create("Camera");
    camera->SetTag(engine::Camera::kMainCameraTag);
    // The far clip plane of 50 separates the distances used below: 10 and 20 must be shown, 100
    // and 200 hidden.
    camera->AddComponent<engine::Camera>()->SetFarClipPlane(50);
    auto near = ObjectAt("Near", {10, 0, 0}, false);
    auto far = ObjectAt("Far", {100, 0, 0}, true);
    auto alsoNear = ObjectAt("AlsoNear", {0, 0, 20}, false);
    auto culler = GameObject::Create("Culler")->AddComponent<DistanceCuller>();
    // The null sits between two real entries, so the third frame has to pass over it and still
    // reach AlsoNear.
    culler->objects = {near, far, nullptr, alsoNear};
    world_.Step();
    EXPECT_TRUE(near->activeSelf());
    // Far is beyond the limit but still on, because the first frame was spent on Near.
    EXPECT_TRUE(far->activeSelf());
    world_.Step();
    EXPECT_FALSE(far->activeSelf());
    EXPECT_FALSE(alsoNear->activeSelf());
    world_.Step();
    EXPECT_TRUE(alsoNear->activeSelf()) << "the missing entry costs no frame";
    near->transform().SetPosition({0, 0, 200});
    // The pass ended with AlsoNear, so the rest has begun. After 4.5 s Near is out of range but
    // not looked at; one more second brings the total to 5.5 s, past the rest, and Near is first
    // in the next pass.
    world_.StepSeconds(4.5);
    EXPECT_TRUE(near->activeSelf()) << "resting";
    world_.StepSeconds(1.0);
    EXPECT_FALSE(near->activeSelf());
}

// Three frames and one error show that the missing camera is not reported again on each update.
TEST_F(UtilitiesTest, DistanceCullerWithoutAMainCameraLogsOnce) {
    GameObject::Create("Culler")->AddComponent<DistanceCuller>();
    world_.Step(3);
    EXPECT_EQ(world_.log().Count(LogLevel::Error), 1u);
}

// Two looks, red and blue, each with its own object and hiding a shared one.
class VariantActivatorTest : public UtilitiesTest {
protected:
    // The object stays off while the sets and the start name are filled in, because enabling it is
    // what makes the activator read them. The step then lets start-up finish before the caller
    // looks at the objects.
    Ref<VariantActivator> Activator(const std::string& startVariant) {
        auto object = GameObject::Create("Prop");
        object->SetActive(false);
        auto activator = object->AddComponent<VariantActivator>();
        activator->variants = {VariantSet{"Red", {red}, {plain}}, VariantSet{"Blue", {blue}, {plain}}};
        activator->startVariant = startVariant;
        object->SetActive(true);
        world_.Step();
        return activator;
    }

    // These initialisers create engine objects, which works because the base fixture has already
    // built the world. All three start shown, so a hidden one was hidden by an activator.
    Ref<GameObject> red = ObjectAt("Red", {}, true);
    Ref<GameObject> blue = ObjectAt("Blue", {}, true);
    Ref<GameObject> plain = ObjectAt("Plain", {}, true);
};

// An empty name applies no set and leaves all three objects shown. An unknown name such as "Green"
// falls back to the first set, so it gives the same result as "Red".
TEST_F(VariantActivatorTest, StartsWithTheStartVariant) {
    struct Case {
        const char* start;
        bool redShown;
        bool blueShown;
        bool plainShown;
    };
    for (const Case& start : std::vector<Case>{{"", true, true, true},
                                               {"Blue", false, true, false},
                                               {"Red", true, false, false},
                                               {"Green", true, false, false}}) {
        // The row before may have hidden some objects, and the empty-name row changes nothing, so
        // each row has to begin with everything shown.
        for (const auto& object : {red, blue, plain})
            object->SetActive(true);
        Activator(start.start);
        EXPECT_EQ(red->activeSelf(), start.redShown) << start.start;
        EXPECT_EQ(blue->activeSelf(), start.blueShown) << start.start;
        EXPECT_EQ(plain->activeSelf(), start.plainShown) << start.start;
    }
}

// Which set is picked is left open. The two flags being unequal means that one of red and blue is
// shown, and plain is hidden because both sets hide it. The objects are not reset between rounds,
// so a pick that differs from the last one must also show its own object again.
TEST_F(VariantActivatorTest, RandomInAnyCaseShowsExactlyOneSet) {
    for (const char* start : {"random", "RANDOM", "Random"}) {
        Activator(start);
        EXPECT_NE(red->activeSelf(), blue->activeSelf()) << start;
        EXPECT_FALSE(plain->activeSelf());
    }
}

TEST_F(VariantActivatorTest, ARepeatedNameKeepsTheFirstSetAndTheRestStillFound) {
    auto object = GameObject::Create("Prop");
    object->SetActive(false);
    auto activator = object->AddComponent<VariantActivator>();
    auto green = ObjectAt("Green", {}, true);
    // The hide lists are empty, so whatever disappears below does so because it belongs to a set
    // that was not chosen.
    activator->variants = {VariantSet{"Red", {red}, {}}, VariantSet{"Red", {blue}, {}},
                           VariantSet{"Green", {green}, {}}};
    object->SetActive(true);
    // The duplicate is reported on enabling, before any frame has run.
    EXPECT_TRUE(world_.log().Contains(LogLevel::Error, "'Red' is used twice"));
    activator->ApplyByName("Green");
    EXPECT_TRUE(green->activeSelf());
    EXPECT_FALSE(red->activeSelf());
    // Two sets answer to "Red"; the first one wins, so red comes back and blue, which only the
    // second one owns, stays hidden.
    activator->ApplyByName("Red");
    EXPECT_TRUE(red->activeSelf());
    EXPECT_FALSE(blue->activeSelf());

    // With no sets left, choosing by name or at random does nothing, while an index outside the
    // list is logged as an error. A set without objects does not count as active.
    activator->variants.clear();
    activator->ApplyByName("Red");
    activator->ApplyRandom();
    EXPECT_TRUE(red->activeSelf()) << "no sets: nothing changes";
    activator->ApplyIndex(3);
    EXPECT_TRUE(world_.log().Contains(LogLevel::Error, "no variant 3"));
    EXPECT_FALSE(VariantSet{}.IsActive());
}

// The rows fit a wait of 2 s before the fade. With a duration of 2, at 3.0 s half the fade is over
// and alpha is 0.8 * 0.5 = 0.4; at 4.05 s the fade has ended and the object is off. A duration of
// 0 switches off right after the wait.
TEST_F(UtilitiesTest, SpriteFadeWaitsThenFadesThenSwitchesOff) {
    struct Case {
        float duration;
        double at;
        float alpha;
        bool active;
    };
    for (const Case& fade : std::vector<Case>{
             {2, 1.0, 0.8f, true}, {2, 3.0, 0.4f, true}, {2, 4.05, 0.0f, false}, {0, 2.05, 0.8f, false}}) {
        auto object = GameObject::Create("Puff");
        // The colour and the duration must be in place before the fade is enabled, since it takes
        // its starting alpha from the renderer.
        object->SetActive(false);
        object->AddComponent<engine::SpriteRenderer>()->color = {1, 1, 1, 0.8f};
        auto sprite = object->GetComponent<engine::SpriteRenderer>();
        auto spriteFade = object->AddComponent<SpriteFade>();
        spriteFade->duration = fade.duration;
        object->SetActive(true);
        world_.StepSeconds(fade.at);
        EXPECT_EQ(object->activeSelf(), fade.active) << fade.duration << " at " << fade.at;
        // Alpha is compared only while the object is on. The tolerance of 0.03 is less than the
        // change of one frame, 0.8 * 0.1 / 2 = 0.04.
        if (fade.active) {
            EXPECT_NEAR(sprite->color.a, fade.alpha, 0.03f) << fade.duration << " at " << fade.at;
        }
        // Guards the zero duration, where dividing elapsed time by duration could give a NaN
        // alpha.
        EXPECT_FALSE(std::isnan(sprite->color.a));
        // Switching off and on restores the full alpha at once, with no frame in between, so a
        // reused object does not appear half faded.
        object->SetActive(false);
        object->SetActive(true);
        EXPECT_FLOAT_EQ(sprite->color.a, 0.8f) << "enabling starts over";
        object->SetActive(false);
    }
}

TEST_F(UtilitiesTest, FrameRateCounterShowsSixtyAtSixtyFramesASecond) {
    // Replaces the fixture's 0.1 s frame, so the 1.6 s below are about 96 frames and the expected
    // rate is a whole 60.
    world_.clock().SetFrameDelta(1.0 / 60.0);
    auto label = GameObject::Create("Fps")->AddComponent<engine::Text>();
    auto counter = label->gameObject().AddComponent<FrameRateCounter>();
    counter->text = label;
    world_.StepSeconds(1.6);
    EXPECT_EQ(counter->rate(), 60);
    EXPECT_EQ(label->text(), "60");
}

// The null between the two labels must not stop the second from being written. The text is set
// after the component was added, so it is start-up in the first frame that has to read it.
TEST_F(UtilitiesTest, TextSetterWritesEveryTextAtStart) {
    auto first = GameObject::Create("First")->AddComponent<engine::Text>();
    auto second = GameObject::Create("Second")->AddComponent<engine::Text>();
    auto setter = GameObject::Create("Setter")->AddComponent<TextSetter>();
    setter->texts = {first, nullptr, second};
    setter->text = "Ready";
    world_.Step();
    EXPECT_EQ(first->text(), "Ready");
    EXPECT_EQ(second->text(), "Ready");
}

TEST_F(UtilitiesTest, RandomSoundPlaysOnceWithinTenSeconds) {
    auto object = GameObject::Create("Chime");
    auto source = object->AddComponent<engine::AudioSource>();
    auto sound = object->AddComponent<RandomSoundOnEnter>();
    // The clip has 44100 * 60 samples at 44100 per second, so it lasts 60 s and cannot run out
    // during the test. When the source is silent, that is because nothing started it or Stop was
    // called.
    sound->clips = {engine::AudioClip::Create("ding", 44100 * 60, 1, 44100)};
    auto player = GameObject::Create("Player");
    // The player object stays off so that its body does not run during the steps; its collider is
    // still recognised when handed to the trigger method directly.
    player->SetActive(false);
    player->AddComponent<PlayerBody>();
    auto playerCollider = player->AddComponent<engine::SphereCollider>();
    auto stranger = GameObject::Create("Stranger")->AddComponent<engine::SphereCollider>();
    // A collider without a player body starts nothing.
    sound->OnTriggerEnter(*stranger);
    EXPECT_FALSE(source->isPlaying());
    sound->OnTriggerEnter(*playerCollider);
    EXPECT_TRUE(source->isPlaying());
    source->Stop();
    world_.StepSeconds(5.0);
    sound->OnTriggerEnter(*playerCollider);
    EXPECT_FALSE(source->isPlaying()) << "quiet for 10 s";
    // The first sound was started at 0 s, so this reaches 10.2 s, just past the quiet time,
    // whereas the entry at 5.0 s fell inside it.
    world_.StepSeconds(5.2);
    sound->Play();
    EXPECT_TRUE(source->isPlaying());
}

// Fills the source with values that differ from one another, so that a part left out of the copy
// shows up as a mismatch, then checks that the clone owns separate but equal data.
TEST_F(UtilitiesTest, TerrainClonerCopiesEqualDataToANewObject) {
    auto data = std::make_shared<engine::TerrainData>();
    data->SetHeightmapResolution(65);
    // A resolution of 65 means 65 * 65 = 4225 heights. They repeat every 7 values, and 65 leaves a
    // remainder of 2, so each row starts at a different height and a copy with rows and columns
    // swapped would not match.
    std::vector<float> heights(65 * 65);
    for (std::size_t i = 0; i < heights.size(); ++i)
        heights[i] = static_cast<float>(i % 7) / 7.0f;
    ASSERT_TRUE(data->SetHeights(heights));
    data->SetSize({200, 40, 300});
    data->SetDetailResolution(4, 16);
    data->SetDetailPrototypes({{"Grass"}, {"Fern", 0.5f, 1, 0.5f, 1}});
    // Four detail cells a side make 16 values. Layer 1 belongs to the second prototype, so the
    // prototypes have to be set first.
    ASSERT_TRUE(data->SetDetailLayer(1, std::vector<int>(16, 5)));
    data->SetTreePrototypes({{"Pine"}, {"Oak", 0.3f}});
    ASSERT_TRUE(data->SetTreeInstances({{{0.1f, 0, 0.2f}, 1, 1, 0, 1}, {{0.5f, 0, 0.5f}, 2, 2, 1, 0}}));
    auto source = GameObject::Create("Hills")->AddComponent<engine::Terrain>();
    source->SetTerrainData(data);
    auto cloner = GameObject::Create("Cloner")->AddComponent<TerrainCloner>();
    cloner->source = source;
    cloner->position = {500, 0, 0};

    const Ref<GameObject> clone = cloner->Clone();
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->name(), "Hills (Clone)");
    EXPECT_EQ(clone->transform().position(), Vector3(500, 0, 0));
    const auto copy = clone->GetComponent<engine::Terrain>()->terrainData();
    ASSERT_NE(copy, nullptr);
    // The pointers must differ, or editing the clone would change the original terrain. The
    // clone's own renderer and collider, on the other hand, must share one data object, so that
    // what is seen and what is hit agree.
    EXPECT_NE(copy, data);
    EXPECT_EQ(clone->GetComponent<engine::TerrainCollider>()->terrainData(), copy);
    EXPECT_EQ(copy->heightmapResolution(), 65);
    EXPECT_EQ(copy->GetHeights(), data->GetHeights());
    EXPECT_EQ(copy->size(), data->size());
    EXPECT_EQ(copy->detailResolutionPerPatch(), 16);
    EXPECT_EQ(copy->detailPrototypes(), data->detailPrototypes());
    EXPECT_EQ(copy->GetDetailLayer(1), data->GetDetailLayer(1));
    EXPECT_EQ(copy->treePrototypes(), data->treePrototypes());
    EXPECT_EQ(copy->treeInstances(), data->treeInstances());
    EXPECT_EQ(world_.log().Count(LogLevel::Error), 0u);

    // Without a source the result is null and the error names what is missing.
    cloner->source = nullptr;
    EXPECT_EQ(cloner->Clone(), nullptr);
    EXPECT_TRUE(world_.log().Contains(LogLevel::Error, "source terrain"));
}

// Name lookups ignore case and give -1 for an unknown name, and that -1 is one of the indices the
// applier must refuse.
TEST_F(UtilitiesTest, ShaderVectorApplierWritesTheEntrysVectorAndRejectsIndicesPastTheEntries) {
    auto library = std::make_shared<ShaderVectorLibrary>();
    library->entries = {ShaderVectorEntry{"Calm", 1, 2, 0.5f, 0, 3, 0},
                        ShaderVectorEntry{"Storm", 3, 4, 2, 0, 5, 0}};
    library->extras = {ShaderVectorExtra{"Glow"}};
    EXPECT_EQ(library->IndexOfA("STORM"), 1);
    EXPECT_EQ(library->IndexOfA("Breeze"), -1);
    EXPECT_EQ(library->IndexOfB("glow"), 0);
    auto object = GameObject::Create("Water");
    auto renderer = object->AddComponent<engine::MeshRenderer>();
    auto applier = object->AddComponent<ShaderVectorApplier>();
    applier->Init(library, 1, 10, 2, nullptr);
    engine::MaterialPropertyBlock block;
    renderer->GetPropertyBlock(block);
    EXPECT_EQ(block.GetVector(ShaderVectorApplier::kProperty), engine::Vector4(3, 4, 20, 20));
    // Two entries allow the indices 0 and 1, so 2 is the first one past the end. After a refused
    // call the renderer still holds the Storm vector; it is neither cleared nor overwritten.
    for (int index : {2, -1}) {
        applier->Init(library, index, 1, 1, nullptr);
        renderer->GetPropertyBlock(block);
        EXPECT_EQ(block.GetVector(ShaderVectorApplier::kProperty), engine::Vector4(3, 4, 20, 20)) << index;
    }
}

// The object has no player body, so the tag on the collider's object alone decides.
TEST_F(UtilitiesTest, TagUtilKnowsThePlayerByTag) {
    auto object = GameObject::Create("Hero");
    auto collider = object->AddComponent<engine::SphereCollider>();
    EXPECT_FALSE(TagUtil::IsPlayer(*collider));
    object->SetTag(std::string(GameTags::kPlayer));
    EXPECT_TRUE(TagUtil::IsPlayer(*collider));
}

// One refresher finds the group through its parent, the other through a field. Both switch it off
// at once and have it on again when the frame is over.
TEST_F(UtilitiesTest, LayoutRefreshersSwitchTheGroupOffUntilTheEndOfTheFrame) {
    auto parent = GameObject::Create("Column");
    auto group = parent->AddComponent<engine::VerticalLayoutGroup>();
    auto child = GameObject::Create("Row");
    child->transform().SetParent(&parent->transform());
    auto byParent = child->AddComponent<ParentLayoutRefresher>();
    auto byField = GameObject::Create("Refresher")->AddComponent<LayoutRefresher>();
    byField->behaviour = group;
    // Both components also refresh on start-up, so one frame has to pass before the explicit
    // refreshes can be seen on their own.
    world_.Step();
    EXPECT_TRUE(group->enabled()) << "the start-up refresh is over";
    for (const auto& refresh :
         std::vector<std::function<void()>>{[&] { byParent->Refresh(); }, [&] { byField->Refresh(); }}) {
        refresh();
        EXPECT_FALSE(group->enabled());
        world_.Step();
        EXPECT_TRUE(group->enabled());
    }
    // This one has no parent. It is asked to refresh and then goes through its own start-up, yet
    // the log holds one error in total, which also shows that the refreshes above logged none.
    auto lonely = GameObject::Create("Lonely")->AddComponent<ParentLayoutRefresher>();
    lonely->Refresh();
    world_.Step();
    EXPECT_EQ(world_.log().Count(LogLevel::Error), 1u) << "no group anywhere: one error";
}

}  // namespace
}  // namespace brenloch
