/*
 * Exercises the small components that move, turn, fade or follow objects, plus the curve and path
 * point used for paths. Each test builds its own objects, starts a motion, steps the world for a
 * given time and compares the transform or colour with a value worked out by hand. Time passes
 * only through the world's steps, so a check straight after a call sees what that call did at
 * once. Several tests change a target or disable a component halfway, to fix what a running motion
 * does then.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "platform/core/math/Quaternion.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/object/Transform.h"
#include "platform/physics/colliders/SphereCollider.h"
#include "platform/render/camera/Camera.h"
#include "platform/ui/canvas/Image.h"
#include "src/gameplay/movers/Billboard.h"
#include "src/gameplay/movers/BlinkingGraphic.h"
#include "src/gameplay/movers/LocalSpinner.h"
#include "src/gameplay/movers/PathPoint.h"
#include "src/gameplay/movers/QuadraticBezier.h"
#include "src/gameplay/movers/RotateToTarget.h"
#include "src/gameplay/movers/Rotator.h"
#include "src/gameplay/movers/SpeedMover.h"
#include "src/gameplay/movers/TweenMover.h"
#include "src/player/body/PlayerBody.h"
#include "tests/support/EngineWorld.h"
#include "tests/support/VectorExpectations.h"

namespace brenloch {
namespace {

using engine::GameObject;
using engine::Ref;
using engine::Transform;
using engine::Vector3;
using test::ExpectNear;

// Frames of 0.1 s.
class MoversTest : public testing::Test {
protected:
    // Returns the transform and not the object, since curves and movers take their points as
    // transforms.
    static Ref<Transform> PointAt(const std::string& name, const Vector3& position) {
        auto object = GameObject::Create(name);
        object->transform().SetPosition(position);
        return &object->transform();
    }

    test::EngineWorld world_{0.1};
};

// At t = 0.5 the weights of start, control and end are 0.25, 0.5 and 0.25, which gives (2, 2, 0)
// on the curve. With (4, 0, 8) as the end, z becomes 0.25 * 8 = 2, hence (2, 2, 2); with it as the
// start, x is 1 + 1 + 1 = 3, hence (3, 2, 2). The rows for -1 and 2 must equal those for 0 and 1.
TEST_F(MoversTest, BezierClampsTAndEachVariantReplacesItsOwnEnd) {
    auto curve = GameObject::Create("Curve")->AddComponent<QuadraticBezier>();
    curve->start = PointAt("Start", {0, 0, 0});
    curve->control = PointAt("Control", {2, 4, 0});
    curve->end = PointAt("End", {4, 0, 0});
    const Vector3 elsewhere{4, 0, 8};
    struct Case {
        float t;
        Vector3 onCurve;
        Vector3 toPoint;
        Vector3 fromPoint;
    };
    for (const Case& point : std::vector<Case>{{-1, {0, 0, 0}, {0, 0, 0}, {4, 0, 8}},
                                               {0, {0, 0, 0}, {0, 0, 0}, {4, 0, 8}},
                                               {0.5f, {2, 2, 0}, {2, 2, 2}, {3, 2, 2}},
                                               {1, {4, 0, 0}, {4, 0, 8}, {4, 0, 0}},
                                               {2, {4, 0, 0}, {4, 0, 8}, {4, 0, 0}}}) {
        ExpectNear(curve->Evaluate(point.t), point.onCurve, 1e-5f);
        ExpectNear(curve->EvaluateToPoint(point.t, elsewhere), point.toPoint, 1e-5f);
        ExpectNear(curve->EvaluateFromPoint(elsewhere, point.t), point.fromPoint, 1e-5f);
    }
    curve->SetPoints({1, 1, 1}, {2, 2, 2}, {3, 3, 3});
    ExpectNear(curve->end->position(), {3, 3, 3}, 1e-5f);
    curve->control = nullptr;
    curve->SetPoints({0, 0, 0}, {0, 0, 0}, {0, 0, 0});
    ExpectNear(curve->start->position(), {1, 1, 1}, 1e-5f);  // nothing moves without all three
}

TEST_F(MoversTest, ASecondTweenMoveStopsTheFirstWhereItIsAndStartsFromThere) {
    auto mover = GameObject::Create("Crate")->AddComponent<TweenMover>();
    mover->target = PointAt("Goal", {10, 0, 0});
    mover->duration = 1.0f;
    mover->ease = 1;  // linear
    mover->MoveToTarget();
    world_.StepSeconds(0.5);
    const Vector3 halfway = mover->transform().position();
    // A linear move of 10 in one second is near 5 by now; the wide bounds only ask that it is well
    // under way.
    EXPECT_GT(halfway.x, 2.0f);
    EXPECT_LT(halfway.x, 8.0f);
    mover->target->SetPosition({0, 0, 10});
    mover->MoveToTarget();
    world_.Step();
    // Had the first move been completed instead of stopped, x would start from 10 and lie above
    // halfway.x.
    EXPECT_LT(mover->transform().position().x, halfway.x) << "not sent to the first goal's end";
    world_.StepSeconds(1.0);
    ExpectNear(mover->transform().position(), {0, 0, 10}, 1e-4f);
}

// Duration is distance over speed, 10 / 5 = 2. A distance of 0 gives 0 even at speed 0, where a
// plain division would be 0 / 0. A speed of 0 or less with some distance left gives infinity.
// EXPECT_EQ suits this because infinity equals itself, while a NaN would fail.
TEST_F(MoversTest, SpeedMoveTakesDistanceOverSpeedAndNoTimeWhenAlreadyThere) {
    struct Case {
        float distance;
        float speed;
        float seconds;
    };
    const float endless = std::numeric_limits<float>::infinity();
    for (const Case& move :
         std::vector<Case>{{10, 5, 2}, {0, 5, 0}, {0, 0, 0}, {10, 0, endless}, {10, -1, endless}})
        EXPECT_EQ(SpeedMover::DurationOf(move.distance, move.speed), move.seconds)
            << move.distance << " at " << move.speed;

    auto mover = GameObject::Create("Cart")->AddComponent<SpeedMover>();
    mover->target = PointAt("Stop", {10, 0, 0});
    // No speed is set, so the default applies; the checks below hold it to 5 units a second.
    mover->MoveToTarget();
    world_.StepSeconds(1.0);
    ExpectNear(mover->transform().position(), {5, 0, 0}, 0.1f);
    // Moved in mid-course: the mover keeps the goal it read when MoveToTarget() was called, so it
    // stops at 10 and not at 20.
    mover->target->SetPosition({20, 0, 0});
    world_.StepSeconds(1.5);
    ExpectNear(mover->transform().position(), {10, 0, 0}, 1e-4f);  // the target's first position

    mover->speed = 0;
    // The cart already stands here, so this is the case of no distance at speed 0. The next call,
    // with 10 units to go, is the endless one.
    mover->target->SetPosition({10, 0, 0});
    mover->MoveToTarget();
    world_.Step();
    ExpectNear(mover->transform().position(), {10, 0, 0}, 1e-5f);
    mover->target->SetPosition({0, 0, 0});
    mover->MoveToTarget();
    world_.StepSeconds(2.0);
    const Vector3 stuck = mover->transform().position();
    // Checked by itself because an endless duration can easily turn into a NaN position when
    // progress is computed from it.
    EXPECT_FALSE(std::isnan(stuck.x));
    ExpectNear(stuck, {10, 0, 0}, 1e-5f);  // a speed of 0 never gets anywhere
}

TEST_F(MoversTest, RotatorsTurnAboutTheirOwnAxes) {
    for (const char* kind : {"Rotator", "LocalSpinner"}) {
        auto object = GameObject::Create(kind);
        object->transform().SetRotation(engine::Quaternion::Euler(0, 0, 90));
        // Both kinds are held as Rotator and must give the same result, so a LocalSpinner can
        // stand in wherever a Rotator is expected.
        Ref<Rotator> rotator = std::string(kind) == "Rotator" ? object->AddComponent<Rotator>()
                                                              : object->AddComponent<LocalSpinner>();
        // Degrees per second: one second at 90 makes the quarter turn that the checks expect.
        rotator->angularVelocity = {0, 90, 0};
        world_.StepSeconds(1.0);
        // Tilted a quarter about z, the object's own y is the world's -x: a quarter turn about it keeps
        // the object's up and swings its forward from +z to +y (about the world's y it would go to +x).
        SCOPED_TRACE(kind);
        ExpectNear(rotator->transform().up(), {-1, 0, 0}, 0.05f);
        ExpectNear(rotator->transform().forward(), {0, 1, 0}, 0.05f);
        rotator->SetEnabled(false);
    }
}

TEST_F(MoversTest, RotateToTargetTurnsToTheTargetsRotationOverTheDuration) {
    auto turner = GameObject::Create("Dial")->AddComponent<RotateToTarget>();
    auto goal = GameObject::Create("Goal");
    goal->transform().SetRotation(engine::Quaternion::Euler(0, 120, 0));
    turner->target = &goal->transform();
    turner->duration = 1.0f;
    turner->Rotate();
    world_.StepSeconds(1.0);
    // Compares the angle between the rotations and not their components, because a quaternion and
    // its negative describe the same rotation.
    EXPECT_LT(engine::Quaternion::Angle(turner->transform().rotation(), goal->transform().rotation()), 0.1f);
}

TEST_F(MoversTest, BlinkingFadesBackAndForthAndStartsOverWhenEnabledAgain) {
    auto object = GameObject::Create("Badge");
    // Kept inactive until the graphic and the half period are set, so that the blinking does not
    // start without them.
    object->SetActive(false);
    auto image = object->AddComponent<engine::Image>();
    image->SetColor({1, 0.5f, 0, 0.2f});
    auto blink = object->AddComponent<BlinkingGraphic>();
    blink->graphic = image;
    blink->halfPeriod = 0.5f;
    object->SetActive(true);
    // Full alpha is there on activation, before any frame, and replaces the image's own 0.2. The
    // green value checked next shows that the colour itself is left alone.
    EXPECT_FLOAT_EQ(image->color().a, 1.0f);
    EXPECT_FLOAT_EQ(image->color().g, 0.5f);
    world_.StepSeconds(0.5);
    EXPECT_NEAR(image->color().a, 0.0f, 0.01f);
    world_.StepSeconds(0.3);
    EXPECT_NEAR(image->color().a, 0.6f, 0.01f) << "on its way back";
    blink->SetEnabled(false);
    world_.StepSeconds(0.3);
    EXPECT_NEAR(image->color().a, 0.6f, 0.01f) << "stopped where it was";
    blink->SetEnabled(true);
    EXPECT_FLOAT_EQ(image->color().a, 1.0f);
}

TEST_F(MoversTest, BillboardFacesTheMainCameraWhenThereIsOne) {
    auto sign = GameObject::Create("Sign")->AddComponent<Billboard>();
    world_.Step();
    // Without a main camera the sign keeps its initial forward direction.
    ExpectNear(sign->transform().forward(), {0, 0, 1}, 1e-5f);
    auto camera = GameObject::Create("Camera");
    camera->SetTag(engine::Camera::kMainCameraTag);
    camera->AddComponent<engine::Camera>();
    camera->transform().SetPosition({-5, 0, 0});
    world_.Step();
    // The sign is at the origin and the camera at x = -5, so forward must point towards the
    // camera, not away from it.
    ExpectNear(sign->transform().forward(), {-1, 0, 0}, 1e-5f);
}

TEST_F(MoversTest, APathPointTellsItsFollowerOnlyOfThePlayer) {
    auto point = GameObject::Create("Stop")->AddComponent<PathPoint>();
    point->transform().SetPosition({3, 0, 4});
    int entries = 0;
    auto player = GameObject::Create("Player");
    player->SetActive(false);
    player->AddComponent<PlayerBody>();
    auto playerCollider = player->AddComponent<engine::SphereCollider>();
    auto stranger = GameObject::Create("Stranger")->AddComponent<engine::SphereCollider>();
    // No callback is set yet: this entry must pass quietly and is not made up for later, since the
    // count below ends at 1.
    point->OnTriggerEnter(*playerCollider);
    point->entered = [&] { ++entries; };
    // This collider's object has no PlayerBody, which is what sets it apart from the player's.
    point->OnTriggerEnter(*stranger);
    point->OnTriggerEnter(*playerCollider);
    EXPECT_EQ(entries, 1);
    ExpectNear(point->Position(), {3, 0, 4}, 1e-5f);
    EXPECT_FLOAT_EQ(point->waitTime, -1.0f);
}

// Two different movers share one object and each is called three times. The two errors expected
// are one per component, so neither the repeated calls nor the shared object name changes the
// count.
TEST_F(MoversTest, AMissingTargetIsLoggedOnceAndMovesNothing) {
    auto mover = GameObject::Create("Lonely")->AddComponent<TweenMover>();
    auto speedy = mover->gameObject().AddComponent<SpeedMover>();
    for (int call = 0; call < 3; ++call) {
        mover->MoveToTarget();
        speedy->MoveToTarget();
    }
    world_.StepSeconds(1.0);
    ExpectNear(mover->transform().position(), {}, 1e-5f);
    EXPECT_EQ(world_.log().Count(engine::LogLevel::Error), 2u);
    EXPECT_TRUE(world_.log().Contains(engine::LogLevel::Error, "'Lonely' needs its target set"));
}

}  // namespace
}  // namespace brenloch
