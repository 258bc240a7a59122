/*
 * Checks the hit point bookkeeping of a health: the current value, the dead flag and the events it
 * raises. Each case gives a maximum, a series of calls and the expected outcome. The one test body
 * starts the health, attaches an event log, runs the calls and compares all three, so a case can
 * also show that a call had no effect by leaving its event out of the list.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "platform/core/object/GameObject.h"
#include "src/level/health/Health.h"
#include "tests/support/CallbackOwner.h"
#include "tests/support/EngineWorld.h"

namespace {

using brenloch::Health;

// What a health reports through its events, in order: "damaged 5", "healed 2", "died". The events carry
// the amount as a float, so the largest int reads as 2147483648.
struct EventLog {
    // The callbacks keep the address of this log and of the health, so the log must not be moved
    // or destroyed while events can still be raised.
    explicit EventLog(Health& health) {
        health.Damaged.Add(brenloch::test::CallbackOwner(),
                           [this](float amount) { events.push_back("damaged " + Text(amount)); });
        health.Healed.Add(brenloch::test::CallbackOwner(),
                          [this](float amount) { events.push_back("healed " + Text(amount)); });
        // Compares addresses, so an event that passes on some other health shows up as "?" and
        // fails the case.
        health.Died.Add(brenloch::test::CallbackOwner(),
                        [this, &health](Health& died) { events.push_back(&died == &health ? "died" : "?"); });
    }
    // Rounds to a long long, because 2147483648 is one more than a 32-bit int can hold.
    static std::string Text(float amount) { return std::to_string(std::llround(amount)); }

    std::vector<std::string> events;
};

// The name becomes part of the test's name, so it has to be unique and made up of letters, digits
// or underscores.
struct HealthCase {
    const char* name;
    int maximum;
    // Runs after start-up, when the current value has already been taken from the maximum.
    std::function<void(Health&)> act;
    int current;
    // Kept apart from the current value, since a health can be dead with points left: Die does not
    // lower them.
    bool dead;
    std::vector<std::string> events;
};

class HealthTest : public ::testing::TestWithParam<HealthCase> {
protected:
    brenloch::test::EngineWorld world_;
};

TEST_P(HealthTest, DamageHealAndDeathKeepTheBookkeeping) {
    const HealthCase& c = GetParam();
    auto health = engine::GameObject::Create("Crate")->AddComponent<Health>();
    // The maximum has to be set before the first frame, which fills the health from it. The log is
    // attached after that frame, so it records only what the case itself causes.
    health->maximum = c.maximum;
    world_.Step();
    EventLog log(*health);

    c.act(*health);

    EXPECT_EQ(health->current(), c.current);
    EXPECT_EQ(health->isDead(), c.dead);
    EXPECT_EQ(log.events, c.events);
}

// Damage that comes from nobody. Like the constant below it lives at namespace scope, so the
// lambdas can use it without a capture.
const auto kNoSource = engine::Ref<engine::Transform>();
constexpr int kLargest = std::numeric_limits<int>::max();

// The limits are tested with the largest int. For the negative maximum, a plain int subtraction
// would give -5 - 2147483647 = -2147483652, which is below the smallest int, yet the result must
// be 0 and a death. For 5 damage on 3 points the value stops at 0 while the event still reports 5.
INSTANTIATE_TEST_SUITE_P(Cases, HealthTest,
                         ::testing::Values(HealthCase{"MaximumZeroStartsAtZeroAndDiesOnceOfAnyDamage",
                                                      0,
                                                      [](Health& h) {
                                                          // The health holds 0 points but is not dead until it
                                                          // is hit. The first hit kills it; the second finds
                                                          // it dead and raises nothing.
                                                          h.TakeDamage(1, kNoSource);
                                                          h.TakeDamage(4, kNoSource);
                                                      },
                                                      0,
                                                      true,
                                                      {"damaged 1", "died"}},
                                           HealthCase{"ZeroAndNegativeDamageChangeNothing",
                                                      10,
                                                      [](Health& h) {
                                                          h.TakeDamage(0, kNoSource);
                                                          // A negative amount must not work as a heal, and no
                                                          // event is raised for it.
                                                          h.TakeDamage(-1, kNoSource);
                                                      },
                                                      10,
                                                      false,
                                                      {}},
                                           HealthCase{"ZeroAndNegativeHealChangeNothing",
                                                      10,
                                                      [](Health& h) {
                                                          // Lowering the value directly raises no event. It
                                                          // also leaves room below the maximum, so a heal that
                                                          // wrongly took effect would be seen.
                                                          h.SetCurrent(4);
                                                          h.Heal(0);
                                                          h.Heal(-1);
                                                      },
                                                      4,
                                                      false,
                                                      {}},
                                           HealthCase{"FiveOnThreeStopsAtZeroAndReportsTheWholeAmount",
                                                      3,
                                                      [](Health& h) { h.TakeDamage(5, kNoSource); },
                                                      0,
                                                      true,
                                                      {"damaged 5", "died"}},
                                           HealthCase{"HealIsCappedAtTheMaximum",
                                                      10,
                                                      [](Health& h) {
                                                          // 10 - 3 + 5 would be 12 and is cut to 10. The event
                                                          // reports the 5 that was asked for, not the 3 that
                                                          // was gained.
                                                          h.TakeDamage(3, kNoSource);
                                                          h.Heal(5);
                                                      },
                                                      10,
                                                      false,
                                                      {"damaged 3", "healed 5"}},
                                           HealthCase{"HealRevivesTheDeadAndALaterDeathIsRaisedAgain",
                                                      3,
                                                      [](Health& h) {
                                                          // The heal lifts the health from 0 to 2 and clears
                                                          // the dead flag. Without that the last hit would be
                                                          // ignored and the second "died" would not appear.
                                                          h.TakeDamage(3, kNoSource);
                                                          h.Heal(2);
                                                          h.TakeDamage(2, kNoSource);
                                                      },
                                                      0,
                                                      true,
                                                      {"damaged 3", "died", "healed 2", "damaged 2", "died"}},
                                           HealthCase{"DyingTwiceRaisesDiedOnce",
                                                      5,
                                                      [](Health& h) {
                                                          // The second call finds the flag already set, so
                                                          // listeners hear of one death once.
                                                          h.Die();
                                                          h.Die();
                                                      },
                                                      5,
                                                      true,
                                                      {"died"}},
                                           HealthCase{"TheDeadTakeNoDamage",
                                                      5,
                                                      [](Health& h) {
                                                          h.Die();
                                                          // The 5 points remain and no "damaged" is raised, so
                                                          // it is the flag, not the value, that blocks the
                                                          // hit.
                                                          h.TakeDamage(2, kNoSource);
                                                      },
                                                      5,
                                                      true,
                                                      {"died"}},
                                           HealthCase{"TheLargestHealFillsADamagedHealthToTheMaximum",
                                                      10,
                                                      [](Health& h) {
                                                          h.TakeDamage(3, kNoSource);
                                                          // 7 plus the largest int does not fit in an int, so
                                                          // the cap must be applied without forming that sum.
                                                          // The hit of 4 afterwards leads to 6, which shows
                                                          // that the heal ended at exactly 10.
                                                          h.Heal(kLargest);
                                                          h.TakeDamage(4, kNoSource);
                                                      },
                                                      6,
                                                      false,
                                                      {"damaged 3", "healed 2147483648", "damaged 4"}},
                                           HealthCase{"TheLargestHitKillsTheLargestHealth",
                                                      kLargest,
                                                      [](Health& h) {
                                                          // One point is taken first so that the heal has
                                                          // something to restore at the very top of the range;
                                                          // the hit then has to bring the full value to
                                                          // exactly 0.
                                                          h.TakeDamage(1, kNoSource);
                                                          h.Heal(kLargest);
                                                          h.TakeDamage(kLargest, kNoSource);
                                                      },
                                                      0,
                                                      true,
                                                      {"damaged 1", "healed 2147483648", "damaged 2147483648",
                                                       "died"}},
                                           HealthCase{"ANegativeMaximumDiesOfTheLargestHit",
                                                      -5,
                                                      [](Health& h) { h.TakeDamage(kLargest, kNoSource); },
                                                      0,
                                                      true,
                                                      {"damaged 2147483648", "died"}},
                                           HealthCase{"InvulnerableTakesNoDamageButHeals",
                                                      5,
                                                      [](Health& h) {
                                                          // Starts at 2, so a hit of 2 would have killed it.
                                                          // The hit is dropped without an event, and the heal
                                                          // still counts: 2 + 1 = 3.
                                                          h.SetCurrent(2);
                                                          h.SetInvulnerable(true);
                                                          h.TakeDamage(2, kNoSource);
                                                          h.Heal(1);
                                                      },
                                                      3,
                                                      false,
                                                      {"healed 1"}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
