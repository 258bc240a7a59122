/*
 * Checks which entries a carousel shows in its slots, how they move when it is turned, and that it
 * lets go of its buttons when destroyed. A test builds a carousel of the size it needs, turns it
 * by button or by method, and lets time pass before it looks at positions. Slot indices and labels
 * change at once on a turn, whereas scale and visibility follow over the next frames, so the two
 * are checked at different moments.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/object/GameObject.h"
#include "platform/core/object/Transform.h"
#include "platform/ui/canvas/Text.h"
#include "platform/ui/controls/Button.h"
#include "src/ui/GameUiTypes.h"
#include "src/ui/widgets/CarouselEntry.h"
#include "src/ui/widgets/CarouselSelector.h"
#include "tests/src/foundation/windows/WindowScene.h"
#include "tests/support/EngineWorld.h"

namespace brenloch {
namespace {

// A carousel over `entryCount` entries numbered 10, 11, … and `slotCount` slots with anchors side by
// side, started in the first frame.
class CarouselSelectorTest : public testing::Test {
protected:
    // The entries are copied from templates, which needs the game's component types.
    CarouselSelectorTest() { RegisterGameUiTypes(); }

    // Everything is configured before the frame that starts the carousel, since its entries are
    // made from the templates. A further call builds another carousel and points the fixture at
    // it, which lets one test run several cases.
    void MakeCarousel(int entryCount, int slotCount) {
        carousel =
            test::window_scene::MakeComponent<CarouselSelector>("Carousel", [&](CarouselSelector& made) {
                for (int i = 0; i < entryCount; ++i) {
                    auto prefab = engine::GameObject::Create("Entry template")->AddComponent<CarouselEntry>();
                    // Numbers start at 10 so that they cannot be mistaken for indices: entry 3
                    // shows "13".
                    prefab->number = 10 + i;
                    made.entryPrefabs.push_back(prefab);
                }
                made.entryParent = &engine::GameObject::Create("Pool")->transform();
                for (int j = 0; j < slotCount; ++j) {
                    auto anchor = engine::GameObject::Create("Anchor " + std::to_string(j));
                    // Anchor j stands at x = 100 * j, so slot 2 is at 200; the check for settled
                    // entries relies on the same spacing.
                    anchor->transform().SetPosition({static_cast<float>(j) * 100.0f, 0.0f, 0.0f});
                    made.slots.push_back(
                        CarouselSlot{&anchor->transform(),
                                     engine::GameObject::Create("Label")->AddComponent<engine::Text>()});
                }
                made.previousButton = engine::GameObject::Create("Previous")->AddComponent<engine::Button>();
                made.nextButton = engine::GameObject::Create("Next")->AddComponent<engine::Button>();
            });
        world.Step();
    }

    // The number each slot's label shows; the numbers of the entries shown; each slot's entry standing at
    // its anchor at full size.
    std::vector<std::string> Labels() const {
        std::vector<std::string> labels;
        for (const auto& slot : carousel->slots)
            labels.push_back(slot.label->text());
        return labels;
    }
    // Goes in entry order, not slot order: with slots showing 14, 10, 11 the result is 10, 11, 14.
    // An entry still shrinking out of view is active and counts as shown.
    std::vector<int> ShownNumbers() const {
        std::vector<int> shown;
        for (const auto& entry : carousel->entries()) {
            if (entry->gameObject().activeSelf())
                shown.push_back(entry->number);
        }
        return shown;
    }
    // Valid once the movement has ended, and with a different entry in each slot, since an entry
    // has just one parent. It also needs at least one entry: an empty carousel still reports index
    // 0 for its slots.
    void ExpectSettledInSlots() const {
        for (std::size_t j = 0; j < carousel->slots.size(); ++j) {
            const CarouselEntry& entry = *carousel->entries()[carousel->slotIndices()[j]];
            EXPECT_EQ(entry.transform().parent(), carousel->slots[j].anchor.get()) << j;
            EXPECT_NEAR(entry.transform().position().x, static_cast<float>(j) * 100.0f, 1e-3f) << j;
            EXPECT_FLOAT_EQ(entry.transform().localScale().x, 1.0f) << j;
        }
    }

    test::EngineWorld world{0.05};
    engine::Ref<CarouselSelector> carousel;
};

TEST_F(CarouselSelectorTest, TurningMovesTheVisibleWindowByOne) {
    struct Case {
        const char* what;
        bool next;
        std::vector<int> indices;
        std::vector<std::string> labels;
        std::vector<int> shown;
    };
    // With five entries, "next" shifts 0, 1, 2 to 1, 2, 3, and "previous" wraps the first slot
    // from 0 round to 4.
    const Case cases[] = {
        {"next", true, {1, 2, 3}, {"11", "12", "13"}, {11, 12, 13}},
        {"previous", false, {4, 0, 1}, {"14", "10", "11"}, {10, 11, 14}},
    };
    for (const auto& [what, next, indices, labels, shown] : cases) {
        SCOPED_TRACE(what);
        MakeCarousel(5, 3);
        EXPECT_EQ(carousel->slotIndices(), (std::vector<int>{0, 1, 2}));
        EXPECT_EQ(Labels(), (std::vector<std::string>{"10", "11", "12"}));
        EXPECT_EQ(ShownNumbers(), (std::vector<int>{10, 11, 12}));
        ExpectSettledInSlots();

        (next ? carousel->nextButton : carousel->previousButton)->onClick().Invoke();
        EXPECT_EQ(carousel->slotIndices(), indices);
        EXPECT_EQ(Labels(), labels);
        // Gives the turn time to finish; before that the leaving entry is still active and would
        // be listed too.
        world.StepSeconds(0.4);
        EXPECT_EQ(ShownNumbers(), shown);
        ExpectSettledInSlots();
    }
}

TEST_F(CarouselSelectorTest, ALeavingEntryShrinksBeforeItIsHidden) {
    MakeCarousel(5, 3);
    carousel->Next();
    // Turning on from 0, 1, 2 to 1, 2, 3 takes entry 0 out and brings entry 3 in.
    const CarouselEntry& leaving = *carousel->entries()[0];
    const CarouselEntry& coming = *carousel->entries()[3];
    EXPECT_TRUE(leaving.gameObject().activeSelf());
    EXPECT_TRUE(coming.gameObject().activeSelf());
    // The arriving entry starts below full size and grows, while the leaving one stays active so
    // that its shrinking can be seen.
    EXPECT_LT(coming.transform().localScale().x, 1.0f);
    world.StepSeconds(0.15);
    EXPECT_FALSE(leaving.gameObject().activeSelf());
    EXPECT_FLOAT_EQ(leaving.transform().localScale().x, 0.0f);
    EXPECT_FLOAT_EQ(coming.transform().localScale().x, 1.0f);
}

TEST_F(CarouselSelectorTest, SlotsBeyondTheEntriesFollowTheFirstEntry) {
    MakeCarousel(2, 3);
    // The third slot wraps round to entry 0, and its label stays blank because that entry already
    // has a labelled slot.
    EXPECT_EQ(carousel->slotIndices(), (std::vector<int>{0, 1, 0}));
    EXPECT_EQ(Labels(), (std::vector<std::string>{"10", "11", ""}));
    carousel->Next();
    EXPECT_EQ(carousel->slotIndices(), (std::vector<int>{1, 0, 1}));
    world.StepSeconds(0.4);
    // The entry shown twice ends up under the last anchor that shows it.
    EXPECT_EQ(carousel->entries()[1]->transform().parent(), carousel->slots[2].anchor.get());
    // Indices are now 1, 0, 1: entry 1 belongs to slots 0 and 2 and ends under the later one,
    // entry 0 sits in slot 1.
    EXPECT_EQ(carousel->entries()[0]->transform().parent(), carousel->slots[1].anchor.get());
}

TEST_F(CarouselSelectorTest, AnEmptyCarouselTurnsNothing) {
    MakeCarousel(0, 3);
    // There is no entry count to wrap round here, so both turns must leave the three indices at 0.
    carousel->Next();
    carousel->Previous();
    EXPECT_EQ(carousel->slotIndices(), (std::vector<int>{0, 0, 0}));
    EXPECT_TRUE(carousel->entries().empty());
}

TEST_F(CarouselSelectorTest, ADestroyedCarouselLeavesNoClickOnItsButtons) {
    MakeCarousel(4, 3);
    // The buttons are separate objects that outlive the carousel; these copies reach them after it
    // is gone.
    const engine::Ref<engine::Button> previous = carousel->previousButton;
    const engine::Ref<engine::Button> next = carousel->nextButton;
    // Makes sure there is a listener to lose, so the zero counts below mean something.
    ASSERT_EQ(next->onClick().listenerCount(), 1u);
    engine::Object::DestroyImmediate(carousel);
    EXPECT_EQ(previous->onClick().listenerCount(), 0u);
    EXPECT_EQ(next->onClick().listenerCount(), 0u);
}

}  // namespace
}  // namespace brenloch
