/*
 * Checks which trigger and collision messages objects receive as bodies meet, part, are disabled
 * or are destroyed. Recorder components append each message to one shared log; a table case sets
 * up and steps a scene, and the log must then equal the expected list, order included. Two
 * separate tests read the contact tracker's counts and the contents of a Collision. The log is
 * static and outlives a scene, so the table fixture clears it before each case.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/core/object/MonoBehaviour.h"
#include "platform/physics/messages/Collision.h"
#include "platform/physics/world/PhysicsWorld.h"
#include "tests/platform/physics/PhysicsScene.h"

using brenloch::test::PhysicsScene;
using engine::Collider;
using engine::Collision;
using engine::Ref;
using engine::Vector3;

namespace {

std::vector<std::string>& Log() {
    static std::vector<std::string> log;
    return log;
}

// Writes every physics message its object receives as "<object> <message> <other collider>".
class Recorder : public engine::MonoBehaviour {
public:
    void OnTriggerEnter(Collider& other) override { Write("enters", other); }
    void OnTriggerExit(Collider& other) override { Write("leaves", other); }
    void OnCollisionEnter(const Collision& collision) override {
        Write("hits", *collision.collider);
        // Copied into the component so that a test can inspect it after stepping; a later hit
        // overwrites it.
        last = collision;
    }

    Collision last;

private:
    void Write(const char* message, const Collider& other) {
        Log().push_back(gameObject().name() + " " + message + " " + other.name());
    }
};

// Adds a Recorder to the component's object and hands the component back, so calls can be nested
// while building a scene.
template <class C>
Ref<C> Recorded(Ref<C> component) {
    component->gameObject().template AddComponent<Recorder>();
    return component;
}

// A static trigger spanning -1 to 1 on each axis, with no rigidbody.
Ref<engine::BoxCollider> Water() {
    auto water = Recorded(PhysicsScene::Box("Water", {0, 0, 0}, {2, 2, 2}));
    water->SetIsTrigger(true);
    return water;
}

// A kinematic ball that starts at x = -3 and is moved 0.1 m along x every step.
Ref<engine::Rigidbody> KinematicProbe(float x = -3.0f) {
    // With its radius of 0.3 the ball overlaps Water while x is between -1.3 and 1.3, so a start
    // at 0 is inside from the beginning.
    return PhysicsScene::BodyOn(*Recorded(PhysicsScene::Sphere("Probe", {x, 0, 0}, 0.3f)), true);
}

// Each target is worked out from the position the previous step produced, so every move needs its
// own step. Sixty steps cover 6 m, from x = -3 to 3, which is right through Water.
void Drive(PhysicsScene& scene, engine::Rigidbody& body, int steps) {
    for (int i = 0; i < steps; ++i) {
        body.MovePosition(body.position() + Vector3(0.1f, 0, 0));
        scene.Step();
    }
}

struct MessageCase {
    const char* name;
    std::function<void(PhysicsScene&)> run;
    std::vector<std::string> expected;
};

class MessageTest : public testing::TestWithParam<MessageCase> {
protected:
    // Runs before the case's scene is filled, so no message from an earlier test is left in the
    // log.
    MessageTest() { Log().clear(); }
    PhysicsScene scene_;
};

TEST_P(MessageTest, SendsTheMessagesOfTheChangedPairs) {
    GetParam().run(scene_);
    EXPECT_EQ(Log(), GetParam().expected);
}

// Shared by the cases in which the probe is entered once and no leave message may follow.
const std::vector<std::string> kProbeEnters = {"Water enters Probe", "Probe enters Water"};

INSTANTIATE_TEST_SUITE_P(
    Cases, MessageTest,
    testing::Values(
        MessageCase{"DynamicBodyFallsThroughAStaticTrigger",
                    [](PhysicsScene& scene) {
                        Water();
                        // Starts with its lowest point at 2.7, above Water's top at 1, so both
                        // entering and leaving happen during the fall.
                        PhysicsScene::BodyOn(*Recorded(PhysicsScene::Sphere("Ball", {0, 3, 0}, 0.3f)));
                        scene.Step(100);
                    },
                    {"Water enters Ball", "Ball enters Water", "Water leaves Ball", "Ball leaves Water"}},
        MessageCase{"KinematicBodyPassesAStaticTrigger",
                    [](PhysicsScene& scene) {
                        Water();
                        Drive(scene, *KinematicProbe(), 60);
                    },
                    {"Water enters Probe", "Probe enters Water", "Water leaves Probe", "Probe leaves Water"}},
        MessageCase{"TwoStaticsNeverPair",
                    [](PhysicsScene& scene) {
                        Water();
                        // Rock lies wholly inside Water, but neither has a rigidbody, so the
                        // overlap is not reported.
                        Recorded(PhysicsScene::Box("Rock", {0, 0, 0}));
                        scene.Step(5);
                    },
                    {}},
        MessageCase{"ACompoundChildTellsItsBodyToo",
                    [](PhysicsScene& scene) {
                        Water();
                        auto cart = PhysicsScene::Object("Cart", {-3, 0, 0});
                        // The cart has no collider of its own; it hears about Water through its
                        // child Wheel, whereas Water is told of Wheel alone.
                        cart->AddComponent<Recorder>();
                        Recorded(PhysicsScene::Sphere("Wheel", {-3, 0, 0.5f}, 0.2f, &cart->transform()));
                        auto body = cart->AddComponent<engine::Rigidbody>();
                        // Without gravity the cart keeps its height and crosses Water in a
                        // straight line along x.
                        body->SetUseGravity(false);
                        body->SetLinearVelocity({5, 0, 0});
                        scene.Step(60);
                    },
                    {"Water enters Wheel", "Wheel enters Water", "Cart enters Water", "Water leaves Wheel",
                     "Wheel leaves Water", "Cart leaves Water"}},
        MessageCase{"ASolidTurnedTriggerAroundABodyIsEntered",
                    [](PhysicsScene& scene) {
                        auto zone = Recorded(PhysicsScene::Box("Water", {0, 0, 0}, {2, 2, 2}));
                        KinematicProbe(0.0f);
                        // While the box is solid, a kinematic body inside a static collider gives
                        // no message, so the log is still empty here.
                        scene.Step(3);
                        // The probe does not move; the change of the collider alone has to bring
                        // about the enter messages.
                        zone->SetIsTrigger(true);
                        scene.Step(3);
                    },
                    kProbeEnters},
        MessageCase{"DeactivatedInsideLeavesSilentlyAndEntersAgain",
                    [](PhysicsScene& scene) {
                        Water();
                        auto probe = KinematicProbe(0.0f);
                        scene.Step(3);
                        // Deactivating ends the overlap without leave messages, yet the pair must
                        // be forgotten, or activating again would not send a second enter.
                        probe->gameObject().SetActive(false);
                        scene.Step(3);
                        probe->gameObject().SetActive(true);
                        scene.Step(3);
                    },
                    {"Water enters Probe", "Probe enters Water", "Water enters Probe", "Probe enters Water"}},
        MessageCase{"DisabledColliderInsideLeavesSilentlyAndEntersAgain",
                    [](PhysicsScene& scene) {
                        Water();
                        auto probe = KinematicProbe(0.0f);
                        scene.Step(3);
                        auto ball = probe->gameObject().GetComponent<Collider>();
                        // Same rule as for deactivation, with the object itself staying active.
                        ball->SetEnabled(false);
                        scene.Step(3);
                        ball->SetEnabled(true);
                        scene.Step(3);
                    },
                    {"Water enters Probe", "Probe enters Water", "Water enters Probe", "Probe enters Water"}},
        MessageCase{"DestroyedInsideLeavesSilently",
                    [](PhysicsScene& scene) {
                        auto water = Water();
                        auto probe = KinematicProbe(0.0f);
                        scene.Step(3);
                        engine::Object::Destroy(probe->gameObject());
                        scene.Step(3);
                        // The probe was inside when it was destroyed, so switching the trigger off
                        // as well must not bring a late leave message for it.
                        water->SetEnabled(false);
                        scene.Step(3);
                    },
                    kProbeEnters},
        MessageCase{"DynamicBodyLandsOnStaticGround",
                    [](PhysicsScene& scene) {
                        // The ground has no rigidbody but still receives its side of the
                        // collision.
                        Recorded(PhysicsScene::Ground());
                        PhysicsScene::BodyOn(*Recorded(PhysicsScene::Box("Crate", {0, 1, 0})));
                        scene.Step(100);
                    },
                    {"Ground hits Crate", "Crate hits Ground"}},
        MessageCase{
            "DynamicBodyLandsOnAKinematicPlatform",
            [](PhysicsScene& scene) {
                // The platform's top is at 0.25 and the ball's lowest point at 0.7, so they start
                // apart. A dynamic body is enough for a collision even though the other one is
                // kinematic.
                PhysicsScene::BodyOn(*Recorded(PhysicsScene::Box("Platform", {0, 0, 0}, {4, 0.5f, 4})), true);
                PhysicsScene::BodyOn(*Recorded(PhysicsScene::Sphere("Ball", {0, 1, 0}, 0.3f)));
                scene.Step(60);
            },
            {"Platform hits Ball", "Ball hits Platform"}},
        MessageCase{"KinematicBodyInsideAStaticSolidDoesNotCollide",
                    [](PhysicsScene& scene) {
                        Recorded(PhysicsScene::Box("Rock", {0, 0, 0}));
                        // Overlaps Rock from the start, but with one side static and the other
                        // kinematic no collision is reported.
                        KinematicProbe(0.0f);
                        scene.Step(5);
                    },
                    {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MessageCountTest, CountsWhatEachObjectWasSentInWhateverOrderTheObjectsHearFirst) {
    PhysicsScene scene;
    // The ball made first falls from higher up, so the later objects are counted before it.
    auto high = PhysicsScene::BodyOn(*PhysicsScene::Sphere("High", {0, 6, 0}, 0.3f));
    auto low = PhysicsScene::BodyOn(*PhysicsScene::Sphere("Low", {0, 3, 0}, 0.3f));
    auto water = Water();
    // Long enough for the ball from y = 6 to pass through Water as well, since its exit is counted
    // too.
    scene.Step(150);
    const engine::ContactTracker& contacts = engine::PhysicsWorld::Get().contacts();
    // Neither ball carries a Recorder, so the counts do not depend on a component listening.
    for (const auto& ball : {high, low}) {
        const engine::PhysicsMessageCounts counts = contacts.countsFor(ball->gameObject());
        EXPECT_EQ(counts.triggerEnter, 1) << ball->name();
        EXPECT_EQ(counts.triggerExit, 1) << ball->name();
        // Water is a trigger, so passing through it must not count as a collision.
        EXPECT_EQ(counts.collisionEnter, 0) << ball->name();
    }
    const engine::PhysicsMessageCounts counts = contacts.countsFor(water->gameObject());
    // One for each ball.
    EXPECT_EQ(counts.triggerEnter, 2);
    EXPECT_EQ(counts.triggerExit, 2);
}

TEST(CollisionMessageTest, CarriesTheOtherSideAndContactsFacingTheReceiver) {
    PhysicsScene scene;
    auto ground = PhysicsScene::Ground();
    auto crate = PhysicsScene::Box("Crate", {0, 1, 0});
    auto body = PhysicsScene::BodyOn(*crate);
    auto crateLog = crate->gameObject().AddComponent<Recorder>();
    auto groundLog = ground->gameObject().AddComponent<Recorder>();
    scene.Step(60);
    // The crate falls from y = 1 until its underside meets the ground at 0, which is where the
    // contact point is expected.
    const Collision& onCrate = crateLog->last;
    EXPECT_EQ(onCrate.collider, ground);
    EXPECT_EQ(onCrate.gameObject.get(), &ground->gameObject());
    // The ground has no body, so the crate's message names none, while the ground's message names
    // the crate's.
    EXPECT_EQ(onCrate.rigidbody, nullptr);
    ASSERT_FALSE(onCrate.contacts.empty());
    EXPECT_NEAR(onCrate.contacts[0].normal.y, 1.0f, 1e-3f);
    EXPECT_NEAR(onCrate.contacts[0].point.y, 0.0f, 0.02f);
    EXPECT_EQ(groundLog->last.rigidbody, body);
    // The same contact seen from the other side: the normal points toward the receiver, up for the
    // crate and down for the ground.
    EXPECT_NEAR(groundLog->last.contacts[0].normal.y, -1.0f, 1e-3f);
}

}  // namespace
