// A crowded level played headless, for N = 100 and N = 1,000 creatures: the PlayerCheck scene of the
// bundled content (its player, camera rig and input) on a ground grown with N, and on it N creatures
// (animator and its driver, kinematic body and mover, navigation agent and destination, health, a trigger,
// a patrol round four waypoints and a chase of the player near by, chosen by a state selector), N/5 tween
// movers, N/5 rotators, N/10 state machines that enable a rotator by name every frame, N/10 resource
// pickups and N/20 task zones. The player walks a square, W, D, S and A held in turn. Each run measures
// steady frames once the creatures are on their way. Prints the frame time as a share of the 16.6 ms a
// frame may take (target: at most 0.5 at N = 1,000), the cost per creature and its growth from N = 100 to
// N = 1,000 (target: at most 1.2), the peak resident memory after load and the heap per creature, and the
// allocations per steady frame (target: none).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bench/BundledPlayer.h"
#include "bench/CountingAllocator.h"
#include "bench/RatioReporter.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/core/loop/Engine.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/object/Transform.h"
#include "platform/core/reflect/ReflectedMembers.h"
#include "platform/core/scene/SceneManager.h"
#include "platform/fsm/Fsm.h"
#include "platform/fsm/FsmComponent.h"
#include "platform/input/events/InputReplay.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavMeshWorld.h"
#include "platform/physics/bodies/Rigidbody.h"
#include "platform/physics/colliders/BoxCollider.h"
#include "platform/physics/colliders/SphereCollider.h"
#include "platform/prefs/PlayerPrefs.h"
#include "src/coding/actions/hierarchy/EnableComponentByNameAction.h"
#include "src/foundation/save/SaveStore.h"
#include "src/gameplay/creatures/chase/ChaseBehaviour.h"
#include "src/gameplay/creatures/movement/PatrolBehaviour.h"
#include "src/gameplay/creatures/parts/CreatureAttackAnimator.h"
#include "src/gameplay/creatures/parts/CreatureBody.h"
#include "src/gameplay/creatures/parts/NavDestination.h"
#include "src/gameplay/creatures/parts/RigidbodyMover.h"
#include "src/gameplay/movers/Rotator.h"
#include "src/gameplay/movers/TweenMover.h"
#include "src/gameplay/pickups/ResourcePickup.h"
#include "src/gameplay/switches/PlayerTriggerEvent.h"
#include "src/gameplay/tasks/TaskZone.h"
#include "src/level/health/Health.h"
#include "src/player/framework/StateSelector.h"

namespace {

constexpr int kCrowdSmall = 100;
constexpr int kCrowdLarge = 1000;
// Frames before the measured ones: the scene loads, the creatures start out and the chasers collect
// their candidates.
constexpr int kCrowdWarmUpFrames = 90;
constexpr int kCrowdMeasuredFrames = 180;
constexpr int kCrowdLoadFrameLimit = 60;
// Frames each key of the player's square is held.
constexpr int kCrowdLegFrames = 90;
// Creatures stand on a grid of this spacing; each patrols the four grid points round its own.
constexpr float kCrowdSpacing = 4.0f;
constexpr float kCrowdGroundMargin = 20.0f;
// Movers ask for a new move this often.
constexpr int kCrowdMoverPeriodFrames = 100;
constexpr float kCrowdMoverRise = 2.0f;
constexpr double kCrowdBudgetNanoseconds = 16.6e6;
constexpr double kCrowdKib = 1024.0;
const char* const kCrowdScene = "PlayerCheck";
const char* const kCrowdPlayer = "Player";
const char* const kCrowdName = "BM_CrowdedLevelFrame";

constexpr const char* kCrowdCreatureController = R"({
  "parameters": [ { "name": "Speed", "type": "Float" }, { "name": "Arrived", "type": "Bool" },
                  { "name": "Attack", "type": "Trigger" }, { "name": "AttackEnd", "type": "Trigger" } ],
  "layers": [ { "name": "Base Layer", "states": [ { "name": "Idle", "length": 1.0, "loop": true } ] } ]
})";

struct CrowdFigures {
    long peakResidentKib = 0;
    long long heapBytes = 0;
    long long allocations = 0;
    long long frames = 0;
};
std::map<int, CrowdFigures> crowdFigures;

// The player's square: each of W, D, S and A held for a leg in turn, round and round.
std::string CrowdPlayerPath(int frames) {
    static const char* const keys[] = {"w", "d", "s", "a"};
    std::string text;
    for (int leg = 0; leg * kCrowdLegFrames < frames; ++leg) {
        const char* key = keys[leg % 4];
        const int start = 1 + leg * kCrowdLegFrames;
        text += "frame " + std::to_string(start) + " key down " + key + "\n";
        text += "frame " + std::to_string(start + kCrowdLegFrames - 1) + " key up " + key + "\n";
    }
    return text;
}

engine::Ref<engine::GameObject> CrowdObject(const std::string& name, const engine::Vector3& at) {
    auto object = engine::GameObject::Create(name);
    object->transform().SetPosition(at);
    return object;
}

engine::Ref<engine::Collider> CrowdTrigger(engine::GameObject& object, float radius) {
    auto trigger = object.AddComponent<engine::SphereCollider>();
    trigger->SetRadius(radius);
    trigger->SetIsTrigger(true);
    return trigger;
}

void SetCrowdPriority(engine::Object& state, int priority) {
    engine::ReflectedMembers::SetFromText(state, "priority", std::to_string(priority));
}

// The level: the loaded scene's player and rig, the ground and everything on it, laid on a grid.
class CrowdedLevel {
public:
    explicit CrowdedLevel(int creatures)
        : creatures_(creatures),
          side_(static_cast<int>(std::ceil(std::sqrt(static_cast<double>(creatures))))),
          controller_(engine::AnimatorController::Parse(kCrowdCreatureController, "crowd creature")),
          input_(engine::InputReplay::Parse(CrowdPlayerPath(kCrowdWarmUpFrames + kCrowdMeasuredFrames + 1),
                                            "crowd player path")) {}

    // Loads the scene and builds the level on it; false when the scene did not load.
    bool Load() {
        engine::Engine& engine = engine::Engine::Get();
        engine.Reset();
        brenloch::SaveStore::DeleteAll();
        engine::SceneManager::LoadScene(kCrowdScene);
        for (int frame = 0; frame < kCrowdLoadFrameLimit && player_ == nullptr; ++frame) {
            engine.loop().RunFrame();
            player_ = engine::GameObject::Find(kCrowdPlayer);
        }
        if (player_ == nullptr)
            return false;
        player_->SetTag(kCrowdPlayer);
        BuildGround();
        BuildWaypoints();
        for (int i = 0; i < creatures_; ++i)
            BuildCreature(i);
        for (int i = 0; i < creatures_ / 5; ++i) {
            BuildMover(i);
            BuildRotator(i);
        }
        for (int i = 0; i < creatures_ / 10; ++i)
            BuildPickup(i);
        for (int i = 0; i < creatures_ / 20; ++i)
            BuildTaskZone(i);
        spawn_ = player_->transform().position();
        return true;
    }

    void RunFrame() {
        engine::Engine& engine = engine::Engine::Get();
        ++frames_;
        input_.QueueDue(frames_, 0);
        AskMovers();
        engine.loop().RunFrame();
    }

    // Whether the player walked away from its spawn and the creatures got going.
    bool Played() const {
        const float walked = engine::Vector3::Distance(player_->transform().position(), spawn_);
        const auto moved = std::count_if(bodies_.begin(), bodies_.end(), [this](const auto& body) {
            return engine::Vector3::Distance(body->transform().position(), Home(body.index)) > 0.5f;
        });
        return walked > 1.0f && moved * 2 > static_cast<long>(bodies_.size());
    }

private:
    struct PlacedBody {
        engine::Ref<brenloch::CreatureBody> body;
        int index = 0;
        brenloch::CreatureBody* operator->() const { return body.get(); }
    };

    float GridCoordinate(int cell) const {
        return (static_cast<float>(cell) - static_cast<float>(side_) * 0.5f) * kCrowdSpacing;
    }
    engine::Vector3 Home(int index) const {
        return {GridCoordinate(index % side_) + kCrowdSpacing * 0.5f, 0.0f,
                GridCoordinate(index / side_) + kCrowdSpacing * 0.5f};
    }
    engine::Vector3 Place(int index, float offset) const {
        const float x = GridCoordinate(index % side_) + offset;
        const float z = GridCoordinate((index / side_) % side_) + offset;
        return {x, 0.0f, z};
    }
    engine::Transform& Waypoint(int x, int z) const {
        return *waypoints_[static_cast<std::size_t>(z * (side_ + 1) + x)];
    }

    void BuildGround() {
        const float size = static_cast<float>(side_) * kCrowdSpacing + kCrowdGroundMargin * 2.0f;
        auto ground = CrowdObject("Crowd Ground", {0.0f, -0.5f, 0.0f});
        ground->SetLayer(engine::LayerTable::current().LayerOf("Ground"));
        ground->AddComponent<engine::BoxCollider>()->SetSize({size, 1.0f, size});
        // The scene's mesh was built on load, from its own ground alone.
        engine::NavMeshWorld::Get().RequestRebuild();
    }

    void BuildWaypoints() {
        for (int z = 0; z <= side_; ++z) {
            for (int x = 0; x <= side_; ++x)
                waypoints_.push_back(
                    &CrowdObject("Waypoint", {GridCoordinate(x), 0.0f, GridCoordinate(z)})->transform());
        }
    }

    void BuildCreature(int index) {
        // Built asleep: the behaviours take their parts from the body when they wake.
        auto object = CrowdObject("Creature " + std::to_string(index), Home(index));
        object->SetActive(false);
        auto animator = object->AddComponent<engine::Animator>();
        animator->SetRuntimeAnimatorController(controller_);
        auto driver = object->AddComponent<brenloch::CreatureAttackAnimator>();
        driver->animator = animator;
        auto rigidBody = object->AddComponent<engine::Rigidbody>();
        rigidBody->SetIsKinematic(true);
        auto mover = object->AddComponent<brenloch::RigidbodyMover>();
        mover->movedTransform = &object->transform();
        mover->rigidBody = rigidBody;
        auto body = object->AddComponent<brenloch::CreatureBody>();
        body->animator = driver;
        body->mover = mover;
        body->body = rigidBody;
        body->agent = object->AddComponent<engine::NavMeshAgent>();
        body->destination = object->AddComponent<brenloch::NavDestination>();
        body->destination->agent = body->agent;
        body->destination->body = body;
        object->AddComponent<brenloch::Health>()->maximum = 3;
        CrowdTrigger(*object, 1.0f);
        object->AddComponent<brenloch::PlayerTriggerEvent>();
        AddPatrol(*object, body, index);
        AddChase(*object, body);
        object->AddComponent<brenloch::StateSelector>();
        object->SetActive(true);
        bodies_.push_back({body, index});
    }

    void AddPatrol(engine::GameObject& object, const engine::Ref<brenloch::CreatureBody>& body, int index) {
        auto patrol = object.AddComponent<brenloch::PatrolBehaviour>();
        SetCrowdPriority(*patrol, 1);
        const int x = index % side_;
        const int z = index / side_;
        patrol->waypoints = {&Waypoint(x, z), &Waypoint(x + 1, z), &Waypoint(x + 1, z + 1),
                             &Waypoint(x, z + 1)};
        patrol->body = body;
        patrol->waitTime = 0.5f;
    }

    static void AddChase(engine::GameObject& object, const engine::Ref<brenloch::CreatureBody>& body) {
        auto chase = object.AddComponent<brenloch::ChaseBehaviour>();
        SetCrowdPriority(*chase, 2);
        chase->body = body;
        chase->targetTags = {kCrowdPlayer};
        chase->detectionRadius = 6.0f;
        chase->attackRange = 1.5f;
        chase->attackInterval = 1.0f;
        chase->turnSpeed = 180.0f;
    }

    void BuildMover(int index) {
        const engine::Vector3 low = Place(index, 1.0f) + engine::Vector3{0.0f, 1.0f, 0.0f};
        auto target = CrowdObject("Mover Target", low);
        auto object = CrowdObject("Mover", low);
        auto mover = object->AddComponent<brenloch::TweenMover>();
        mover->target = &target->transform();
        mover->duration = 1.5f;
        movers_.push_back({mover, &target->transform(), low});
    }

    void BuildRotator(int index) {
        auto object = CrowdObject("Rotator", Place(index, 2.0f) + engine::Vector3{0.0f, 1.0f, 0.0f});
        object->AddComponent<brenloch::Rotator>()->angularVelocity = {0.0f, 90.0f, 0.0f};
        if (index % 2 == 0)
            AddMachine(*object);
    }

    // A machine on the rotator that keeps its Rotator enabled, looked up by type name every frame.
    static void AddMachine(engine::GameObject& object) {
        auto component = object.AddComponent<engine::FsmComponent>();
        engine::FsmState& state = component->fsm().AddState("Spin");
        auto& action = state.AddAction<brenloch::EnableComponentByNameAction>();
        action.componentName = engine::FsmString(std::string("Rotator"));
        action.enable = engine::FsmBool(true);
        action.everyFrame = true;
        component->fsm().SetStartState("Spin");
    }

    void BuildPickup(int index) {
        auto object = CrowdObject("Pickup", Place(index * 7, 3.0f) + engine::Vector3{0.0f, 0.5f, 0.0f});
        auto pickup = object->AddComponent<brenloch::ResourcePickup>();
        pickup->identifier = "crowd-pickup-" + std::to_string(index);
        pickup->resourceId = "coins";
        pickup->amount = 1;
        CrowdTrigger(*object, 0.5f);
        object->AddComponent<brenloch::PlayerTriggerEvent>()->enteredEvent.AddPersistentListener(pickup,
                                                                                                 "Collect");
    }

    void BuildTaskZone(int index) {
        auto object = CrowdObject("Task Zone", Place(index * 13, 2.0f));
        object->AddComponent<brenloch::TaskZone>()->SetKey("crowd-task-" + std::to_string(index));
        auto box = object->AddComponent<engine::BoxCollider>();
        box->SetSize({3.0f, 2.0f, 3.0f});
        box->SetIsTrigger(true);
    }

    // Each mover is asked once a period, in turn, to go to its target, which stands at its two ends in
    // turn.
    void AskMovers() {
        for (std::size_t i = static_cast<std::size_t>(frames_ % kCrowdMoverPeriodFrames); i < movers_.size();
             i += kCrowdMoverPeriodFrames) {
            Mover& mover = movers_[i];
            mover.raised = !mover.raised;
            mover.target->SetPosition(mover.low +
                                      engine::Vector3{0.0f, mover.raised ? kCrowdMoverRise : 0.0f, 0.0f});
            mover.component->MoveToTarget();
        }
    }

    struct Mover {
        engine::Ref<brenloch::TweenMover> component;
        engine::Ref<engine::Transform> target;
        engine::Vector3 low;
        bool raised = false;
    };

    int creatures_;
    int side_;
    std::shared_ptr<engine::AnimatorController> controller_;
    engine::InputReplay input_;
    engine::Ref<engine::GameObject> player_;
    engine::Vector3 spawn_;
    std::vector<engine::Ref<engine::Transform>> waypoints_;
    std::vector<PlacedBody> bodies_;
    std::vector<Mover> movers_;
    int frames_ = 0;
};

void BM_CrowdedLevelFrame(benchmark::State& state) {
    const int creatures = static_cast<int>(state.range(0));
    const long long heapBefore = bench::liveHeapBytes;
    auto level = std::make_unique<CrowdedLevel>(creatures);
    if (!level->Load()) {
        state.SkipWithError("the PlayerCheck scene did not load");
        return;
    }
    CrowdFigures& figures = crowdFigures[creatures];
    figures.heapBytes = bench::liveHeapBytes - heapBefore;
    figures.peakResidentKib = brenloch::bench::PeakResidentKib();
    for (int frame = 0; frame < kCrowdWarmUpFrames; ++frame)
        level->RunFrame();
    const long long allocationsBefore = bench::allocationCount;
    bench::TraceAllocations(true);
    for (auto _ : state)
        level->RunFrame();
    bench::TraceAllocations(false);
    figures.allocations = bench::allocationCount - allocationsBefore;
    figures.frames = static_cast<long long>(state.iterations());
    if (!level->Played())
        state.SkipWithError("the player did not walk, or the creatures did not set out");
    engine::Engine::Get().Reset();
}
BENCHMARK(BM_CrowdedLevelFrame)
    ->Arg(kCrowdSmall)
    ->Arg(kCrowdLarge)
    ->Iterations(kCrowdMeasuredFrames)
    ->Unit(benchmark::kMillisecond);

std::string CrowdRunName(int creatures) {
    return std::string(kCrowdName) + "/" + std::to_string(creatures) +
           "/iterations:" + std::to_string(kCrowdMeasuredFrames);
}

void PrintCrowdFigures(const brenloch::bench::RatioReporter& reporter) {
    std::map<int, double> perCreature;
    for (const auto& [creatures, figures] : crowdFigures) {
        const std::string name = CrowdRunName(creatures);
        if (!reporter.Has(name) || figures.frames == 0)
            continue;
        const double nanoseconds = reporter.Nanoseconds(name);
        perCreature[creatures] = nanoseconds / creatures;
        std::printf(
            "N=%d: %.3f of a 16.6 ms frame%s, %.2f us per creature, %.1f MiB peak resident after "
            "load, %.1f KiB heap per creature, %.1f allocations per steady frame (target 0)\n",
            creatures, nanoseconds / kCrowdBudgetNanoseconds,
            creatures == kCrowdLarge ? " (target <= 0.5)" : "", perCreature[creatures] / 1e3,
            static_cast<double>(figures.peakResidentKib) / kCrowdKib,
            static_cast<double>(figures.heapBytes) / kCrowdKib / creatures,
            static_cast<double>(figures.allocations) / static_cast<double>(figures.frames));
    }
    if (perCreature.count(kCrowdSmall) != 0 && perCreature.count(kCrowdLarge) != 0)
        std::printf("cost per creature at N=%d: %.2fx that at N=%d (target <= 1.2)\n", kCrowdLarge,
                    perCreature[kCrowdLarge] / perCreature[kCrowdSmall], kCrowdSmall);
}

}  // namespace

int main(int argc, char** argv) {
    char folderTemplate[] = "/tmp/bench-crowded-level-XXXXXX";
    const char* data = mkdtemp(folderTemplate);
    if (data == nullptr)
        return EXIT_FAILURE;
    brenloch::bench::SetUpBundledPlayer(data);
    const int status = brenloch::bench::RunAndReport(argc, argv, PrintCrowdFigures);
    engine::PlayerPrefs::Close();
    std::filesystem::remove_all(data);
    return status;
}
