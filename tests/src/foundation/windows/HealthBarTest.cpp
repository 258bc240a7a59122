/*
 * Builds a health bar with five icons, sets values on it and checks which heart objects are active
 * afterwards. The fixture wires bar, icons and hearts by hand and wakes them together, while the
 * last test loads a lone icon from scene text to check its stored flag. Results are read mainly
 * from the hearts' own active flags, so a bar that counts correctly but shows the wrong icons
 * still fails.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/core/async/CancellationTokenSource.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/scene/SceneFileReader.h"
#include "src/foundation/windows/HealthBar.h"
#include "src/foundation/windows/WindowTypes.h"
#include "tests/support/EngineWorld.h"

namespace {

using brenloch::HealthBar;
using brenloch::HealthBarIcon;

class HealthBarTest : public ::testing::Test {
protected:
    HealthBarTest() {
        auto barObject = engine::GameObject::Create("Health");
        // The bar stays inactive while its children are added, so it wakes with the five icons and
        // their hearts already in place.
        barObject->SetActive(false);
        for (int i = 0; i < 5; ++i) {
            auto iconObject = engine::GameObject::Create("Icon");
            iconObject->transform().SetParent(&barObject->transform());
            auto icon = iconObject->AddComponent<HealthBarIcon>();
            icon->iconObject = engine::GameObject::Create("Heart");
            icon->iconObject->transform().SetParent(&iconObject->transform());
            hearts.push_back(icon->iconObject);
        }
        bar = barObject->AddComponent<HealthBar>();
        barObject->SetActive(true);
    }

    int ShownHearts() const {
        int shown = 0;
        for (const auto& heart : hearts)
            shown += heart->activeSelf() ? 1 : 0;
        return shown;
    }

    // Declared first and so destroyed last: the references below are released while the world
    // still exists.
    brenloch::test::EngineWorld world;
    engine::Ref<HealthBar> bar;
    std::vector<engine::Ref<engine::GameObject>> hearts;
};

TEST_F(HealthBarTest, StartsFullAndClampsValues) {
    EXPECT_EQ(bar->iconCount, 5);
    EXPECT_EQ(ShownHearts(), 5);
    // Values outside 0 to 5 are clamped: -3 shows no heart and 100 shows five.
    const std::pair<int, int> cases[] = {{2, 2}, {-3, 0}, {100, 5}, {0, 0}, {4, 4}};
    for (const auto& [value, shown] : cases) {
        bar->SetValue(value);
        EXPECT_EQ(ShownHearts(), shown) << value;
        EXPECT_EQ(bar->shownValue, shown);
    }
}

TEST_F(HealthBarTest, ShownIconsAreTheFirstOnes) {
    bar->SetValue(2);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(hearts[i]->activeSelf(), i < 2) << i;
}

TEST_F(HealthBarTest, IconReappliesItsFlagWhenEnabled) {
    auto icon = bar->icons[0];
    icon->SetShown(false);
    // The heart is switched on without telling the icon, so only the icon's own re-enabling can
    // turn it off again.
    hearts[0]->SetActive(true);
    icon->SetEnabled(false);
    icon->SetEnabled(true);
    EXPECT_FALSE(hearts[0]->activeSelf());
    EXPECT_FALSE(icon->Shown());
}

TEST(HealthBarIconScene, AScenesShownFlagDecidesWhetherTheIconShows) {
    for (const bool shown : {true, false}) {
        brenloch::test::EngineWorld world;
        brenloch::RegisterWindowTypes();
        engine::SceneFileReader::LoadText(
            R"({"objects": [{"id": 1, "name": "Icon", "components": [{"type": "HealthBarIcon",
                "fields": {"iconObject": {"object": 2}, "shown": )" +
                std::string(shown ? "true" : "false") + R"(}}]}, {"id": 2, "name": "Heart", "parent": 1}]})",
            "Hud.scene.json");
        EXPECT_EQ(engine::GameObject::Find("Heart") != nullptr, shown) << shown;
        EXPECT_EQ(world.log().Count(engine::LogLevel::Error), 0u) << shown;
    }
}

}  // namespace
