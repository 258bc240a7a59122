/*
 * Goes through a table of player and menu states and checks for each whether the player can act
 * while it is current. Each row carries a function that adds its state to the fixture; the test
 * adds it, wakes the player, confirms that the state is current and then asks the body. The states
 * do no work of their own, so the answer depends on the class and not on what the ability does.
 */
#include <gtest/gtest.h>

#include <functional>

#include "src/player/states/actions/EffectActionState.h"
#include "src/player/states/actions/ThrowState.h"
#include "src/player/states/harm/HurtState.h"
#include "src/player/states/harm/KnockedOutState.h"
#include "src/player/states/harm/WaterFallState.h"
#include "src/player/states/jumping/AirborneState.h"
#include "src/player/states/jumping/DiveSlamState.h"
#include "src/player/states/jumping/GlideState.h"
#include "src/player/states/jumping/JumpLaunchState.h"
#include "src/player/states/movement/DashState.h"
#include "src/player/states/movement/GroundMoveState.h"
#include "src/player/states/movement/SphereProbeMoveState.h"
#include "src/player/states/traversal/HoldPointTraverseState.h"
#include "src/player/states/traversal/HomingUseState.h"
#include "src/player/states/traversal/LedgeClimbState.h"
#include "src/player/states/traversal/RideSeatState.h"
#include "src/player/states/traversal/RopeSwingState.h"
#include "src/ui/menustates/EnergyStationState.h"
#include "src/ui/menustates/MenuViewState.h"
#include "src/ui/menustates/ShopViewState.h"
#include "tests/src/player/states/AbilityFixture.h"

namespace brenloch {
namespace {

// A state of class State that is always enterable and does nothing, so that any player state can be
// made current on the standing player; the body tells the class apart by the base it derives from.
template <class State>
class CurrentAtOnce : public test::Prioritised<State> {
public:
    bool CanEnter() override { return true; }
    void Tick() override {}
    // The frame callbacks are emptied as well as the tick, so a state needs none of the parts its
    // real work would use.
    void Update() override {}
    void FixedUpdate() override {}

protected:
    void OnEnter() override {}
    void OnExit() override {}
};

// The adding method is public because the function stored in a row calls it from outside the
// class.
class StateCatalogueFixture : public test::AbilityFixture {
public:
    template <class State>
    engine::Ref<SelectableState> AddCurrentAtOnce() {
        // Added directly and not through AddState, since CurrentAtOnce already derives from
        // Prioritised and would otherwise be wrapped in it twice.
        auto state = player->AddComponent<CurrentAtOnce<State>>();
        state->SetPriorityTo(5);
        return state;
    }
};

// The stored function hides the state's class, so that rows for different classes share one
// parameter type. The name becomes the test's suffix through CaseName and has to be unique in the
// table.
struct CatalogueCase {
    const char* name;
    std::function<engine::Ref<SelectableState>(StateCatalogueFixture&)> add;
    bool acts;
};

template <class State>
CatalogueCase Row(const char* name, bool acts) {
    return {name, [](StateCatalogueFixture& fixture) { return fixture.AddCurrentAtOnce<State>(); }, acts};
}

class StateCatalogueTest : public StateCatalogueFixture, public testing::WithParamInterface<CatalogueCase> {};

TEST_P(StateCatalogueTest, ThePlayerActsExactlyInTheActingStates) {
    // The state is added before the wake, so that it is there when the player's states are given
    // the body.
    const engine::Ref<SelectableState> state = GetParam().add(*this);
    WakeAndSettle();
    // Stops here if another state is current, because Acts would then answer for that one.
    ASSERT_EQ(Current(), state);
    EXPECT_EQ(Acts(), GetParam().acts);
}

// The first ten rows let the player act and the last ten do not. Being hurt still allows it, while
// being knocked out does not.
INSTANTIATE_TEST_SUITE_P(
    Catalogue, StateCatalogueTest,
    testing::Values(Row<GroundMoveState>("GroundMove", true), Row<JumpLaunchState>("JumpLaunch", true),
                    Row<AirborneState>("Airborne", true), Row<GlideState>("Glide", true),
                    Row<DiveSlamState>("DiveSlam", true), Row<DashState>("Dash", true),
                    Row<ThrowState>("Throw", true), Row<EffectActionState>("EffectAction", true),
                    Row<SphereProbeMoveState>("SphereProbeMove", true), Row<HurtState>("Hurt", true),
                    Row<LedgeClimbState>("LedgeClimb", false), Row<RopeSwingState>("RopeSwing", false),
                    Row<HomingUseState>("HomingUse", false),
                    Row<HoldPointTraverseState>("HoldPointTraverse", false),
                    Row<RideSeatState>("RideSeat", false), Row<KnockedOutState>("KnockedOut", false),
                    Row<WaterFallState>("WaterFall", false), Row<MenuViewState>("MenuView", false),
                    Row<ShopViewState>("ShopView", false), Row<EnergyStationState>("EnergyStation", false)),
    test::CaseName());

}  // namespace
}  // namespace brenloch
