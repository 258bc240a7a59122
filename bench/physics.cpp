// The physics layer against raw Bullet on the same world: 1,000 dynamic bodies dropped onto a static
// ground, 100 kinematic bodies moved through their transforms every step and 50 static triggers. Times a
// fixed step through our layer (transform sync, forces, stepping, pose write-back, message diff) against
// the same step in raw Bullet, and raycasts and sphere casts through our queries against rayTest and
// convexSweepTest. Prints the ratios (targets: step within 1.15x, casts within 1.5x) and casts per second.
#include "platform/physics/Physics.h"

#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/loop/Engine.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/object/Transform.h"
#include "platform/physics/bodies/Rigidbody.h"
#include "platform/physics/colliders/BoxCollider.h"
#include "platform/physics/colliders/SphereCollider.h"
#include "platform/physics/world/PhysicsWorld.h"

namespace {

constexpr int kDynamic = 1000;
constexpr int kKinematic = 100;
constexpr int kTriggers = 50;
constexpr int kSteps = 300;
constexpr int kSettleSteps = 200;
constexpr int kCasts = 20000;
constexpr float kStep = 0.02f;
constexpr float kCastRadius = 0.3f;

struct Place {
    float x, y, z;
};

// Dynamic bodies on a 32 × 32 grid, alternately boxes and balls, 1 to 3 m up.
Place DynamicPlace(int i) {
    return {1.5f * static_cast<float>(i % 32) - 24.0f, 1.0f + static_cast<float>(i % 3),
            1.5f * static_cast<float>(i / 32) - 24.0f};
}

// The kinematic bodies sway in a row 6 m up, above the pile.
Place KinematicPlace(int i, int step) {
    return {static_cast<float>(i) * 0.5f - 25.0f + std::sin(static_cast<float>(step) * 0.05f), 6.0f, 0.0f};
}

Place TriggerPlace(int i) {
    return {static_cast<float>(i) - 25.0f, 0.5f, 10.0f};
}

// The cast origins walk over the pile.
Place CastOrigin(int i) {
    return {std::fmod(static_cast<float>(i) * 0.37f, 48.0f) - 24.0f, 10.0f,
            std::fmod(static_cast<float>(i) * 0.61f, 48.0f) - 24.0f};
}

class OurWorld {
public:
    OurWorld() {
        engine::Engine::Get().Reset();
        Box("Ground", {0, -0.5f, 0}, {60, 1, 60});
        for (int i = 0; i < kDynamic; ++i) {
            const Place p = DynamicPlace(i);
            auto object = engine::GameObject::Create("Body");
            object->transform().SetPosition({p.x, p.y, p.z});
            if (i % 2 == 0)
                object->AddComponent<engine::BoxCollider>();
            else
                object->AddComponent<engine::SphereCollider>();
            object->AddComponent<engine::Rigidbody>();
        }
        for (int i = 0; i < kKinematic; ++i) {
            const Place p = KinematicPlace(i, 0);
            auto box = Box("Mover", {p.x, p.y, p.z}, {0.4f, 0.4f, 0.4f});
            box->gameObject().AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
            movers_.push_back(&box->transform());
        }
        for (int i = 0; i < kTriggers; ++i) {
            const Place p = TriggerPlace(i);
            Box("Trigger", {p.x, p.y, p.z}, {0.8f, 1, 0.8f})->SetIsTrigger(true);
        }
    }
    ~OurWorld() { engine::Engine::Get().Reset(); }

    void Step() {
        ++step_;
        for (std::size_t i = 0; i < movers_.size(); ++i) {
            const Place p = KinematicPlace(static_cast<int>(i), step_);
            movers_[i]->SetPosition({p.x, p.y, p.z});
        }
        engine::PhysicsWorld::Get().Step(kStep);
    }

private:
    static engine::Ref<engine::BoxCollider> Box(const char* name, const engine::Vector3& at,
                                                const engine::Vector3& size) {
        auto object = engine::GameObject::Create(name);
        object->transform().SetPosition(at);
        auto box = object->AddComponent<engine::BoxCollider>();
        box->SetSize(size);
        return box;
    }

    std::vector<engine::Transform*> movers_;
    int step_ = 0;
};

class RawWorld {
public:
    RawWorld()
        : dispatcher_(&configuration_),
          world_(&dispatcher_, &broadphase_, &solver_, &configuration_),
          ground_(btVector3(30, 0.5f, 30)),
          box_(btVector3(0.5f, 0.5f, 0.5f)),
          ball_(0.5f),
          mover_(btVector3(0.2f, 0.2f, 0.2f)),
          trigger_(btVector3(0.4f, 0.5f, 0.4f)) {
        world_.setGravity(btVector3(0, -9.81f, 0));
        AddStatic(ground_, {0, -0.5f, 0}, false);
        for (int i = 0; i < kDynamic; ++i)
            AddBody(i % 2 == 0 ? static_cast<btCollisionShape&>(box_) : ball_, DynamicPlace(i), 1.0f);
        for (int i = 0; i < kKinematic; ++i)
            movers_.push_back(AddBody(mover_, KinematicPlace(i, 0), 0.0f));
        for (int i = 0; i < kTriggers; ++i)
            AddStatic(trigger_, TriggerPlace(i), true);
        poses_.resize(bodies_.size());
    }
    ~RawWorld() {
        for (auto& body : bodies_)
            world_.removeRigidBody(body.get());
        for (auto& object : statics_)
            world_.removeCollisionObject(object.get());
    }

    void Step() {
        ++step_;
        for (std::size_t i = 0; i < movers_.size(); ++i) {
            const Place p = KinematicPlace(static_cast<int>(i), step_);
            const btTransform pose(btQuaternion::getIdentity(), btVector3(p.x, p.y, p.z));
            movers_[i]->setWorldTransform(pose);
            movers_[i]->setInterpolationWorldTransform(pose);
        }
        world_.stepSimulation(kStep, 0);
        for (std::size_t i = 0; i < bodies_.size(); ++i) {
            if (bodies_[i]->isActive())
                poses_[i] = bodies_[i]->getWorldTransform();
        }
    }

    btCollisionWorld& world() { return world_; }

private:
    btRigidBody* AddBody(btCollisionShape& shape, const Place& p, float mass) {
        btVector3 inertia(0, 0, 0);
        if (mass > 0)
            shape.calculateLocalInertia(mass, inertia);
        btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, &shape, inertia);
        info.m_startWorldTransform.setOrigin(btVector3(p.x, p.y, p.z));
        auto body = std::make_unique<btRigidBody>(info);
        // The layer's sleeping thresholds, so both worlds put the same bodies to sleep.
        body->setSleepingThresholds(0.05f, 0.05f);
        if (mass == 0) {
            body->setCollisionFlags(body->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
            body->setActivationState(DISABLE_DEACTIVATION);
        }
        world_.addRigidBody(body.get());
        bodies_.push_back(std::move(body));
        return bodies_.back().get();
    }

    void AddStatic(btCollisionShape& shape, const Place& p, bool trigger) {
        auto object = std::make_unique<btCollisionObject>();
        object->setCollisionShape(&shape);
        object->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(p.x, p.y, p.z)));
        if (trigger)
            object->setCollisionFlags(object->getCollisionFlags() |
                                      btCollisionObject::CF_NO_CONTACT_RESPONSE);
        world_.addCollisionObject(object.get());
        statics_.push_back(std::move(object));
    }

    btDefaultCollisionConfiguration configuration_;
    btCollisionDispatcher dispatcher_;
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    btDiscreteDynamicsWorld world_;
    btBoxShape ground_;
    btBoxShape box_;
    btSphereShape ball_;
    btBoxShape mover_;
    btBoxShape trigger_;
    std::vector<std::unique_ptr<btRigidBody>> bodies_;
    std::vector<std::unique_ptr<btCollisionObject>> statics_;
    std::vector<btRigidBody*> movers_;
    std::vector<btTransform> poses_;
    int step_ = 0;
};

template <class World>
void Stepping(benchmark::State& state) {
    World world;
    // The first step builds the layer's structure and Bullet's pairs: it belongs to the setting up.
    world.Step();
    for (auto _ : state)
        world.Step();
}

template <class World>
void Settled(World& world) {
    for (int i = 0; i < kSettleSteps; ++i)
        world.Step();
}

// Each benchmark runs on a fresh world seven times, its runs interleaved with the others' (see main). The
// ratios compare the fastest runs in processor time: what else a busy machine does only ever adds to a
// run, and time spent waiting for the core is not counted at all.
void Repeated(benchmark::internal::Benchmark* benchmark) {
    benchmark->Repetitions(7)->ReportAggregatesOnly(true)->ComputeStatistics(
        "min", [](const std::vector<double>& runs) { return *std::min_element(runs.begin(), runs.end()); });
}

// One cast per iteration, from origins walking over the settled pile, 20 m down.
template <class World, class Cast>
void Casting(benchmark::State& state) {
    World world;
    Settled(world);
    Cast cast{world};
    int i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(cast(CastOrigin(i++)));
    state.SetItemsProcessed(state.iterations());
}

struct OurRay {
    OurWorld& world;
    bool operator()(const Place& p) const {
        engine::RaycastHit hit;
        return engine::Physics::Raycast({p.x, p.y, p.z}, {0, -1, 0}, hit, 20.0f);
    }
};

struct OurSphere {
    OurWorld& world;
    bool operator()(const Place& p) const {
        engine::RaycastHit hit;
        return engine::Physics::SphereCast({p.x, p.y, p.z}, kCastRadius, {0, -1, 0}, hit, 20.0f);
    }
};

struct RawRay {
    RawWorld& world;
    bool operator()(const Place& p) const {
        const btVector3 from(p.x, p.y, p.z);
        const btVector3 to(p.x, p.y - 20.0f, p.z);
        btCollisionWorld::ClosestRayResultCallback callback(from, to);
        world.world().rayTest(from, to, callback);
        return callback.hasHit();
    }
};

struct RawSphere {
    RawWorld& world;
    btSphereShape ball{kCastRadius};
    bool operator()(const Place& p) {
        const btTransform from(btQuaternion::getIdentity(), btVector3(p.x, p.y, p.z));
        const btTransform to(btQuaternion::getIdentity(), btVector3(p.x, p.y - 20.0f, p.z));
        btCollisionWorld::ClosestConvexResultCallback callback(from.getOrigin(), to.getOrigin());
        world.world().convexSweepTest(&ball, from, to, callback);
        return callback.hasHit();
    }
};

BENCHMARK_TEMPLATE(Stepping, OurWorld)
    ->Name("OurStep")
    ->Iterations(kSteps)
    ->Unit(benchmark::kMicrosecond)
    ->Apply(Repeated);
BENCHMARK_TEMPLATE(Stepping, RawWorld)
    ->Name("RawStep")
    ->Iterations(kSteps)
    ->Unit(benchmark::kMicrosecond)
    ->Apply(Repeated);
BENCHMARK_TEMPLATE(Casting, OurWorld, OurRay)->Name("OurRaycasts")->Iterations(kCasts)->Apply(Repeated);
BENCHMARK_TEMPLATE(Casting, RawWorld, RawRay)->Name("RawRaycasts")->Iterations(kCasts)->Apply(Repeated);
BENCHMARK_TEMPLATE(Casting, OurWorld, OurSphere)->Name("OurSphereCasts")->Iterations(kCasts)->Apply(Repeated);
BENCHMARK_TEMPLATE(Casting, RawWorld, RawSphere)->Name("RawSphereCasts")->Iterations(kCasts)->Apply(Repeated);

// Prints as usual and keeps, per benchmark function, the processor time of one iteration in its fastest
// run, in nanoseconds.
class FastestReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Aggregate || run.aggregate_name != "min")
                continue;
            const double perUnit = run.time_unit == benchmark::kMicrosecond ? 1e3 : 1.0;
            fastest_[run.run_name.function_name] = run.GetAdjustedCPUTime() * perUnit;
        }
    }

    // Ours against raw Bullet, with the casts per second of ours when it casts.
    void PrintRatio(const char* what, const std::string& ours, const std::string& raw, double target,
                    bool casts) const {
        const auto mine = fastest_.find(ours);
        const auto bullet = fastest_.find(raw);
        if (mine == fastest_.end() || bullet == fastest_.end())
            return;
        std::printf("%s: %.2fx raw Bullet (target %.2fx)", what, mine->second / bullet->second, target);
        if (casts)
            std::printf(", %.0f casts per second", 1e9 / mine->second);
        std::printf("\n");
    }

private:
    std::map<std::string, double> fastest_;
};

}  // namespace

int main(int argc, char** argv) {
    // Ours and raw Bullet take turns, so that a stretch of load on the machine falls on both.
    std::vector<char*> arguments(argv, argv + argc);
    char interleaved[] = "--benchmark_enable_random_interleaving=true";
    arguments.insert(arguments.begin() + 1, interleaved);
    int count = static_cast<int>(arguments.size());
    benchmark::Initialize(&count, arguments.data());
    FastestReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatio("Physics step", "OurStep", "RawStep", 1.15, false);
    reporter.PrintRatio("Raycasts", "OurRaycasts", "RawRaycasts", 1.5, true);
    reporter.PrintRatio("Sphere casts", "OurSphereCasts", "RawSphereCasts", 1.5, true);
    benchmark::Shutdown();
    return 0;
}
