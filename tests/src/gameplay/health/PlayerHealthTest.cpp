/*
 * Damages and heals a player and checks the health, the value shown on the HUD bar and the throw
 * backward. The scene can be built with the bar connected, without a window manager, or with a
 * manager that holds no bar. Its constructor connects everything, wakes the player, steps once and
 * then clears the velocity, so a later velocity comes from the strike. The tests step no further,
 * which means bar and throw must react within the call itself.
 */
#include <gtest/gtest.h>

#include "platform/core/math/Quaternion.h"
#include "src/foundation/windows/HealthBar.h"
#include "src/foundation/windows/HealthBarIcon.h"
#include "src/foundation/windows/WindowManager.h"
#include "src/gameplay/health/PlayerHealth.h"
#include "tests/src/player/body/PlayerFixture.h"
#include "tests/support/VectorExpectations.h"

namespace brenloch::test {
namespace {

// NoHealthBar still builds a bar but does not give it to the window manager, so a test can see
// that it stays untouched. NoWindowManager builds neither.
enum class PlayerHealthHud { BarShown, NoWindowManager, NoHealthBar };

constexpr int kPlayerHealthMaximum = 5;
// Equal to the maximum health, so one icon stands for one point and an untouched bar shows 5.
constexpr int kPlayerHealthIcons = 5;

// A player of health 5 facing +x, with or without the HUD's health bar.
class PlayerHealthScene : public PlayerFixture {
public:
    explicit PlayerHealthScene(PlayerHealthHud hud) {
        if (hud != PlayerHealthHud::NoWindowManager)
            AddWindowManager(hud == PlayerHealthHud::BarShown);
        // A turn of 90 degrees about the vertical axis makes the player face +x, so a throw
        // backward points to -x.
        player->transform().SetRotation(engine::Quaternion::Euler(0.0f, 90.0f, 0.0f));
        // Created before Wake, because ConfigureBody uses it to link health and body in both
        // directions.
        playerHealth = player->AddComponent<PlayerHealth>();
        playerHealth->maximum = kPlayerHealthMaximum;
        Wake();
        world.Step();
        // Removes any speed gained in the step above, which would otherwise add to the throw.
        rigidbody->SetLinearVelocity(engine::Vector3::zero());
    }
    void TestBody() override {}
    void ConfigureBody() override {
        playerHealth->player = body;
        body->health = playerHealth;
    }
    // Only for scenes with a window manager; without one, bar is never set and this would read
    // through null.
    int ShownOnBar() const { return bar->shownValue; }
    engine::Vector3 playerVelocity() const { return rigidbody->linearVelocity(); }

    engine::Ref<PlayerHealth> playerHealth;
    engine::Ref<HealthBar> bar;

private:
    void AddWindowManager(bool withBar) {
        auto hud = engine::GameObject::Create("HealthBar");
        // The icons are attached before the bar component is added, so it finds them as children
        // when it starts.
        for (int i = 0; i < kPlayerHealthIcons; ++i) {
            auto icon = engine::GameObject::Create("Icon");
            icon->AddComponent<HealthBarIcon>();
            icon->transform().SetParent(&hud->transform());
        }
        bar = hud->AddComponent<HealthBar>();
        auto windows = engine::GameObject::Create("Windows")->AddComponent<WindowManager>();
        // Gives each slot an object of its own, taken by reference so that the array itself is
        // filled.
        for (auto& hudObject : windows->hudObjects)
            hudObject = engine::GameObject::Create("Hud");
        if (withBar)
            windows->healthBar = bar;
    }
};

// The throw is the same in all cases, whether the damage counts or not: a strike of 2 leaves 5 - 2
// = 3, while invulnerability or a damage of 0 leaves 5.
TEST(PlayerHealth, DamageIsShownOnTheBarWhenThereIsOneAndAlwaysThrowsThePlayerBackward) {
    const engine::Vector3 thrownBack{-PlayerHealth::kKnockBackSpeed, 0.0f, 0.0f};
    const struct {
        const char* what;
        PlayerHealthHud hud;
        bool invulnerable;
        int damage;
        int current;
    } cases[] = {
        {"hurt, bar shown", PlayerHealthHud::BarShown, false, 2, 3},
        {"invulnerable: damage ignored but the throw kept", PlayerHealthHud::BarShown, true, 2, 5},
        {"zero damage is ignored but still throws", PlayerHealthHud::BarShown, false, 0, 5},
        {"no window manager", PlayerHealthHud::NoWindowManager, false, 2, 3},
        {"window manager without a bar", PlayerHealthHud::NoHealthBar, false, 2, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PlayerHealthScene scene(c.hud);
        scene.playerHealth->SetInvulnerable(c.invulnerable);
        scene.playerHealth->TakeDamage(c.damage, {});
        EXPECT_EQ(scene.playerHealth->current(), c.current);
        ExpectNear(scene.playerVelocity(), thrownBack);
        // With no window manager there is no bar to read, so that case checks only health and
        // throw.
        if (c.hud == PlayerHealthHud::BarShown) {
            EXPECT_EQ(scene.ShownOnBar(), c.current);
        } else if (c.hud == PlayerHealthHud::NoHealthBar) {
            EXPECT_EQ(scene.ShownOnBar(), kPlayerHealthIcons)
                << "a bar the manager does not hold is left alone";
        }
    }
}

TEST(PlayerHealth, HealingIsShownOnTheBarWithoutAThrow) {
    PlayerHealthScene scene(PlayerHealthHud::BarShown);
    scene.playerHealth->TakeDamage(4, {});
    ASSERT_EQ(scene.ShownOnBar(), 1);
    // The strike has already thrown the player, so healing is compared with this velocity and not
    // with zero.
    const engine::Vector3 afterHit = scene.playerVelocity();
    // Brings the health from 5 - 4 = 1 to 3, and the bar must follow without a step.
    scene.playerHealth->Heal(2);
    EXPECT_EQ(scene.ShownOnBar(), 3);
    ExpectNear(scene.playerVelocity(), afterHit);
}

}  // namespace
}  // namespace brenloch::test
