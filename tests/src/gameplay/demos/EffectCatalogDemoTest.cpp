/*
 * Browses a catalogue of three effects, spawns the chosen one at a point and checks its label,
 * position and time of removal. Each test builds its catalogue with its own offsets and life
 * times, matched to the prefabs by index, and looks spawned copies up by name. Changing the choice
 * also ends effects that have no life time of their own. The last test puts a browser with texts
 * and a button in front of the same catalogue.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/object/GameObject.h"
#include "platform/core/object/Transform.h"
#include "platform/ui/canvas/Text.h"
#include "src/gameplay/demos/EffectBrowserButton.h"
#include "src/gameplay/demos/EffectBrowserDemo.h"
#include "src/gameplay/demos/EffectCatalogDemo.h"
#include "tests/src/gameplay/demos/DemoFixture.h"
#include "tests/support/VectorExpectations.h"

namespace brenloch::test {
namespace {

using engine::GameObject;
using engine::Ref;
using engine::Vector3;

// A catalogue of Fire, Ice and Smoke whose offsets and life times are given per test.
class EffectCatalogDemoTest : public DemoFixture {
protected:
    // The holder stays inactive until the lists are filled, because the catalogue compares their
    // lengths when it becomes active. The lists may be shorter than the three prefabs, which the
    // mismatch test uses.
    Ref<EffectCatalogDemo> MakeCatalog(std::vector<Vector3> offsets, std::vector<float> lifeTimes) {
        auto holder = GameObject::Create("Catalog");
        holder->SetActive(false);
        auto catalog = holder->AddComponent<EffectCatalogDemo>();
        for (const char* name : {"Fire", "Ice", "Smoke"}) {
            auto prefab = GameObject::Create(name);
            prefab->transform().SetPosition({0, -100, 0});
            catalog->prefabs.push_back(prefab);
        }
        catalog->spawnOffsets = std::move(offsets);
        catalog->lifeTimes = std::move(lifeTimes);
        holder->SetActive(true);
        return catalog;
    }

    // The returned reference compares equal to null once the object has been destroyed, so a test
    // can keep it and ask later whether the effect is gone.
    static Ref<GameObject> Spawned(const std::string& prefab) {
        return GameObject::Find(std::string(EffectCatalogDemo::kInstancePrefix) + prefab + " (GameObject)");
    }
};

// The index starts at 0 and the label counts from 1. Going back from 0 gives 2, shown as 3 / 3,
// and going forward from there gives 0 again. A new label is readable right after the call,
// without a world step.
TEST_F(EffectCatalogDemoTest, BrowsingWrapsBothWaysAndRebuildsTheLabel) {
    const auto catalog = MakeCatalog({{}, {}, {}}, {1, 1, 1});
    EXPECT_EQ(EffectCatalogDemo::Instance(), catalog);
    EXPECT_EQ(catalog->label(), "Fire (1 / 3)");
    catalog->Previous();
    EXPECT_EQ(catalog->label(), "Smoke (3 / 3)");
    catalog->Next();
    EXPECT_EQ(catalog->label(), "Fire (1 / 3)");
    catalog->Next();
    catalog->Next();
    EXPECT_EQ(catalog->GetLabel(), "Smoke (3 / 3)");
    catalog->Next();
    EXPECT_EQ(catalog->current(), 0);
    EXPECT_EQ(world.log().Count(engine::LogLevel::Error), 0u);
}

// Fire has life time 0 and so survives five seconds, until the choice moves on. Ice has 2 seconds:
// it is still there after 1.9 and gone after 2.1. The offset is added to the given point, so (5,
// 0, 0) with (0, 1, 0) puts Fire at (5, 1, 0).
TEST_F(EffectCatalogDemoTest, PersistentEffectsStayUntilTheChoiceChangesTimedOnesGoAfterTheirLife) {
    const auto catalog = MakeCatalog({{0, 1, 0}, {0, 2, 0}, {}}, {0, 2, 0});
    catalog->Spawn({5, 0, 0});
    const Ref<GameObject> fire = Spawned("Fire");
    ASSERT_NE(fire, nullptr);
    ExpectNear(fire->transform().position(), {5, 1, 0}, 1e-5f);
    ExpectNear(catalog->lastSpawnPosition(), {5, 1, 0}, 1e-5f);
    world.StepSeconds(5);
    EXPECT_NE(fire, nullptr);

    catalog->Next();
    // The check for null comes after a step, which gives the removal a frame to take effect.
    world.Step();
    EXPECT_EQ(fire, nullptr);
    catalog->Spawn({});
    const Ref<GameObject> ice = Spawned("Ice");
    ASSERT_NE(ice, nullptr);
    world.StepSeconds(1.9);
    EXPECT_NE(ice, nullptr);
    world.StepSeconds(0.2);
    EXPECT_EQ(ice, nullptr);
}

// Both lists hold one entry for three prefabs, and each mismatch is logged before anything is
// spawned. Going back from 0 selects index 2, for which neither list has an entry.
TEST_F(EffectCatalogDemoTest, FewerOffsetsAndLifeTimesAreLoggedAndNeverReadPast) {
    const auto catalog = MakeCatalog({{0, 1, 0}}, {2});
    EXPECT_TRUE(world.log().Contains(engine::LogLevel::Error, EffectCatalogDemo::kOffsetsMismatch));
    EXPECT_TRUE(world.log().Contains(engine::LogLevel::Error, EffectCatalogDemo::kLifeTimesMismatch));
    catalog->Previous();
    catalog->Spawn({3, 0, 0});
    const Ref<GameObject> smoke = Spawned("Smoke");
    ASSERT_NE(smoke, nullptr);
    // No offset: at the point itself; no life time: kept until the choice changes.
    ExpectNear(smoke->transform().position(), {3, 0, 0}, 1e-5f);
    // Longer than the one life time in the list, so an effect that borrowed the 2 seconds of entry
    // 0 would be gone by now.
    world.StepSeconds(3);
    EXPECT_NE(smoke, nullptr);
    catalog->Next();
    world.Step();
    EXPECT_EQ(smoke, nullptr);
}

TEST_F(EffectCatalogDemoTest, BrowserButtonsShowTheirHintsAndBrowseTheCatalogue) {
    const auto catalog = MakeCatalog({{}, {}, {}}, {0, 0, 0});
    auto browserObject = GameObject::Create("Browser");
    // Keeps the browser from becoming active before it has both of its texts.
    browserObject->SetActive(false);
    const auto browser = browserObject->AddComponent<EffectBrowserDemo>();
    browser->nameText = GameObject::Create("Name")->AddComponent<engine::Text>();
    browser->hintText = GameObject::Create("Hint")->AddComponent<engine::Text>();
    browserObject->SetActive(true);
    const auto next = GameObject::Create("NextButton")->AddComponent<EffectBrowserButton>();
    next->kind = EffectBrowserDemo::kNextKind;
    world.Step();
    EXPECT_EQ(browser->nameText->text(), "Fire (1 / 3)");

    engine::PointerEventData pointer;
    // The pointer handlers are called directly, so no button area or mouse position is involved.
    // The hint lasts from enter to exit, and the click changes the name at once, without a step in
    // between.
    next->OnPointerEnter(pointer);
    EXPECT_TRUE(browser->pointerOverButton());
    EXPECT_EQ(browser->hintText->text(), EffectBrowserDemo::kNextHint);
    next->OnPointerClick(pointer);
    EXPECT_EQ(browser->nameText->text(), "Ice (2 / 3)");
    next->OnPointerExit(pointer);
    EXPECT_FALSE(browser->pointerOverButton());
    EXPECT_EQ(browser->hintText->text(), "");

    // The key steps back from Ice to Fire, so keys and buttons move the same choice.
    PressKeys({engine::Key::A});
    EXPECT_EQ(browser->nameText->text(), "Fire (1 / 3)");
}

}  // namespace
}  // namespace brenloch::test
