/*
 * Exercises three small UI widgets with real engine objects instead of mocks: a stack that
 * reorders its items, a spinner, and an audio preview tied to a dropdown. Every test has its own
 * engine world, which has to exist before game objects are created. The stack reacts at once to a
 * direct call, while the spinner needs a frame of known length to move. The dropdown tests share a
 * fixture that runs one frame after wiring, then select an option and ask for playback.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/object/GameObject.h"
#include "src/ui/widgets/DropdownClipPreview.h"
#include "src/ui/widgets/ItemStack.h"
#include "src/ui/widgets/UiSpinner.h"
#include "tests/support/EngineWorld.h"

namespace {

TEST(ItemStackTest, AnItemBroughtToTheFrontTakesTheFrontPlaceHalfAnItemNearer) {
    brenloch::test::EngineWorld world;
    auto pile = engine::GameObject::Create("Pile");
    auto stack = pile->AddComponent<brenloch::ItemStack>();
    std::vector<engine::Ref<engine::GameObject>> cards;
    for (int i = 0; i < 3; ++i) {
        auto card = engine::GameObject::Create("Card " + std::to_string(i));
        card->transform().SetParent(&pile->transform(), false);
        // The cards lie at (0, 5, 0), (10, 5, 1) and (20, 5, 2), so each differs in x and z and
        // the copied coordinates can be told apart.
        card->transform().SetLocalPosition({static_cast<float>(i) * 10, 5, static_cast<float>(i)});
        stack->items.push_back(engine::Ref<engine::Component>(&card->transform()));
        cards.push_back(card);
    }

    stack->BringToFront(cards[2]->transform());

    EXPECT_EQ(cards[2]->transform().GetSiblingIndex(), 0);
    const engine::Vector3 moved = cards[2]->transform().position();
    // Card 2 began at x = 20, so an x of 0 shows that it took over the place of card 0, the first
    // listed item.
    EXPECT_FLOAT_EQ(moved.x, 0.0f);
    EXPECT_FLOAT_EQ(moved.y, 5.0f);
    EXPECT_FLOAT_EQ(moved.z, 112.2f);

    // With no listed item there is no place to take over: the sibling order still changes, but the
    // position must remain (1, 2, 3).
    stack->items.clear();
    cards[1]->transform().SetLocalPosition({1, 2, 3});
    stack->BringToFront(cards[1]->transform());
    EXPECT_EQ(cards[1]->transform().GetSiblingIndex(), 0);
    EXPECT_FLOAT_EQ(cards[1]->transform().position().z, 3.0f) << "without a listed front item it stays put";
}

TEST(UiSpinnerTest, ItTurnsBySpeedTimesAxisPerSecond) {
    brenloch::test::EngineWorld world;
    auto wheel = engine::GameObject::Create("Wheel");
    auto spinner = wheel->AddComponent<brenloch::UiSpinner>();
    spinner->axis = {0, 0, -1};
    spinner->speed = 90;
    world.StepFrameOf(0.25);
    // 90 degrees per second for 0.25 s is 22.5 degrees. The axis points along negative z, so the
    // angle is -22.5, read back as 360 - 22.5 = 337.5.
    EXPECT_NEAR(wheel->transform().localEulerAngles().z, 337.5f, 1e-2f);
}

class DropdownClipPreviewTest : public ::testing::Test {
protected:
    DropdownClipPreviewTest() {
        auto object = engine::GameObject::Create("Preview");
        source = object->AddComponent<engine::AudioSource>();
        richDropdown = object->AddComponent<engine::TMP_Dropdown>();
        // The third option, "silence", has no entry below, which gives the tests a choice without
        // a clip.
        richDropdown->AddOptions(std::vector<std::string>{"rain", "wind", "silence"});
        preview = object->AddComponent<brenloch::DropdownClipPreview>();
        preview->richDropdown = richDropdown;
        preview->audioSource = source;
        rain = engine::AudioClip::Create("rain", 44100, 1, 44100);
        wind = engine::AudioClip::Create("wind", 44100, 1, 44100);
        // "rain" appears twice with different clips, so playing it reveals which entry won.
        preview->entries = {{"rain", rain}, {"wind", wind}, {"rain", wind}};
        // The warning about the doubled name must be in the log once this frame has run; the test
        // that looks for it steps no further.
        world.Step();
    }

    // Declared first, so the world is built before the objects made in the constructor and
    // destroyed after the references below are released.
    brenloch::test::EngineWorld world;
    engine::Ref<engine::AudioSource> source;
    engine::Ref<engine::TMP_Dropdown> richDropdown;
    engine::Ref<brenloch::DropdownClipPreview> preview;
    engine::Ref<engine::AudioClip> rain;
    engine::Ref<engine::AudioClip> wind;
};

TEST_F(DropdownClipPreviewTest, TheChosenOptionsClipPlaysAndADuplicateNameKeepsTheFirstClip) {
    EXPECT_TRUE(world.log().Contains(engine::LogLevel::Warning, "names \"rain\" twice"));
    struct Case {
        int option;
        engine::AudioClip* clip;
    };
    for (const Case& c : {Case{0, rain.get()}, Case{1, wind.get()}}) {
        richDropdown->SetValue(c.option);
        preview->PlaySelected();
        EXPECT_EQ(source->clip().get(), c.clip) << c.option;
        EXPECT_TRUE(source->isPlaying());
    }
}

TEST_F(DropdownClipPreviewTest, AnOptionWithoutAClipPlaysNothing) {
    richDropdown->SetValue(2);
    preview->PlaySelected();
    EXPECT_EQ(source->clip(), nullptr);
    EXPECT_FALSE(source->isPlaying());
}

}  // namespace
