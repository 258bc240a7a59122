/*
 * Checks what happens to a player inside a trigger box when the relay on the player is on or off.
 * Each case builds a zone with a touch receiver, a water marker, both or neither, runs three
 * steps, then reads the receiver's list, the body's water flag and the relay's stored height. The
 * relay's fields are set before the zone exists, so the contact begins with the case's settings in
 * force.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/physics/colliders/BoxCollider.h"
#include "src/level/markers/ITouchReceiver.h"
#include "src/level/markers/WaterSurfaceMarker.h"
#include "src/player/body/PlayerTriggerRelay.h"
#include "tests/src/player/body/PlayerFixture.h"

namespace brenloch {
namespace {

// A level object that counts who touched it.
class TouchCounter : public engine::MonoBehaviour, public ITouchReceiver {
public:
    void OnTouched(engine::GameObject& toucher) override { touchedBy.push_back(toucher.name()); }
    std::vector<std::string> touchedBy;
};

struct TriggerCase {
    std::string name;
    bool receiver;
    bool water;
    bool trackWater;
    // Defaults to on, so just the last case in the list has to spell it out.
    bool switchedOn = true;
};

class PlayerTriggerRelayTest : public test::PlayerFixture,
                               public ::testing::WithParamInterface<TriggerCase> {};

TEST_P(PlayerTriggerRelayTest, TellsTouchedObjectsAndNotesTrackedWater) {
    const TriggerCase& c = GetParam();
    auto relay = player->AddComponent<PlayerTriggerRelay>();
    Wake();
    relay->body = body;
    relay->trackWater = c.trackWater;
    relay->SetEnabled(c.switchedOn);
    auto zone = engine::GameObject::Create("Zone");
    // This height is the expected water height below: the relay reports the zone's own y of 0.3,
    // not the top of the box, which lies at 2.3.
    zone->transform().SetPosition({0.0f, 0.3f, 0.0f});
    auto box = zone->AddComponent<engine::BoxCollider>();
    box->SetSize({4.0f, 4.0f, 4.0f});
    box->SetIsTrigger(true);
    engine::Ref<TouchCounter> counter =
        c.receiver ? zone->AddComponent<TouchCounter>() : engine::Ref<TouchCounter>();
    if (c.water) {
        zone->AddComponent<WaterSurfaceMarker>();
    }
    world.Step(3);

    if (c.receiver) {
        // One entry after three steps shows that staying inside the zone does not report the touch
        // again.
        EXPECT_EQ(counter->touchedBy,
                  c.switchedOn ? std::vector<std::string>{"Player"} : std::vector<std::string>{});
    }
    // The receiver is left out of this condition, since a touch receiver in the same zone must not
    // change how water is noted.
    const bool noted = c.water && c.trackWater && c.switchedOn;
    EXPECT_EQ(body->waterEntered(), noted);
    EXPECT_FLOAT_EQ(relay->waterHeight(), noted ? 0.3f : 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Zones, PlayerTriggerRelayTest,
                         ::testing::Values(TriggerCase{"receiverOnly", true, false, true},
                                           TriggerCase{"trackedWater", false, true, true},
                                           TriggerCase{"untrackedWater", false, true, false},
                                           TriggerCase{"receiverInUntrackedWater", true, true, false},
                                           TriggerCase{"receiverInTrackedWater", true, true, true},
                                           TriggerCase{"neither", false, false, true},
                                           TriggerCase{"switchedOffInTrackedWater", true, true, true, false}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace brenloch
