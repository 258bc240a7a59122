/*
 * Checks that collecting an ability pickup unlocks the matching player state at once, saves the
 * unlock and hides the pickup. The fixture gives the player one scripted state with a known id,
 * saved as locked, and the pickup finds its target through the ability number set in each test.
 * The save is written even when the player has no such state.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "src/foundation/save/SaveStore.h"
#include "src/gameplay/pickups/AbilityUnlockPickup.h"
#include "tests/src/player/body/PlayerFixture.h"
#include "tests/src/player/framework/ScriptedState.h"

namespace brenloch::test {
namespace {

constexpr int kGlideAbility = 7;

class AbilityUnlockPickupTest : public PlayerFixture {
protected:
    AbilityUnlockPickupTest() {
        SaveStore::SetGuestMode();
        glide = player->AddComponent<ScriptedState>();
        glide->Setup("glide", 1, false, &journal);
        glide->SetStateId(kGlideAbility);
        // Written as not done before the player wakes, so a saved unlock found later must come
        // from the pickup.
        SaveStore::SaveProgressEntry(ProgressEntry{SelectableState::UnlockKey(kGlideAbility), false});
        Wake();
        world.Step();
        pickup = engine::GameObject::Create("Pickup")->AddComponent<AbilityUnlockPickup>();
    }

    static bool UnlockSaved(int ability) {
        // A missing entry and an entry that is not done both count as locked.
        const std::optional<ProgressEntry> entry =
            SaveStore::FindProgressEntry(SelectableState::UnlockKey(ability));
        return entry.has_value() && entry->done;
    }

    Journal journal;
    engine::Ref<ScriptedState> glide;
    engine::Ref<AbilityUnlockPickup> pickup;
};

TEST_F(AbilityUnlockPickupTest, CollectingUnlocksTheAbilityAtOnceAndHidesThePickup) {
    ASSERT_FALSE(glide->unlocked());
    pickup->ability = kGlideAbility;
    pickup->Collect();
    EXPECT_TRUE(glide->unlocked()) << "no restart or frame is needed";
    EXPECT_TRUE(UnlockSaved(kGlideAbility));
    EXPECT_FALSE(pickup->gameObject().activeSelf());
    EXPECT_EQ(world.log().Count(engine::LogLevel::Error), 0u);
}

TEST_F(AbilityUnlockPickupTest, AnAbilityThePlayerLacksIsSavedLoggedAndThePickupStillGoes) {
    // Differs from the id of the one state the fixture adds, and has no saved entry, so the pickup
    // has to create that entry itself.
    constexpr int kMissingAbility = 12;
    pickup->ability = kMissingAbility;
    pickup->Collect();
    EXPECT_TRUE(UnlockSaved(kMissingAbility));
    EXPECT_TRUE(world.log().Contains(engine::LogLevel::Error, std::to_string(kMissingAbility)));
    EXPECT_FALSE(pickup->gameObject().activeSelf());
    EXPECT_FALSE(glide->unlocked()) << "another ability stays locked";
}

}  // namespace
}  // namespace brenloch::test
