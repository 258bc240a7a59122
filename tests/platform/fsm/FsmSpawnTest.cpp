#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/core/object/GameObject.h"
#include "platform/core/object/Object.h"
#include "platform/core/object/SpawnLimits.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/core/scene/Prefab.h"
#include "platform/fsm/Fsm.h"
#include "platform/fsm/FsmActionRegistry.h"
#include "platform/fsm/FsmStateAction.h"
#include "tests/support/EngineWorld.h"

using engine::Fsm;
using engine::LogLevel;

namespace brenloch::test::fsm_test {

// Copies the object of its machine as its state is entered, and finishes.
class PrefabCopier : public engine::FsmStateAction {
public:
    ENGINE_REFLECTED(PrefabCopier);
    static inline int entered = 0;

    void OnEnter() override {
        ++entered;
        engine::Object::Instantiate(*fsm().gameObject());
        Finish();
    }
};

void PrefabCopier::Reflect(engine::TypeBuilder<PrefabCopier>&) {}
ENGINE_REFLECTION(PrefabCopier);

namespace {

// A prefab whose machine makes another of it on every FINISHED, and each copy does the same.
constexpr const char* kSelfCopyingPrefab = R"({"objects":[{"name":"Seed","components":[{"type":"FsmComponent",
  "fields":{"fsm":{"name":"Copier","startState":"Copy","states":[{"name":"Copy",
  "actions":[{"type":"PrefabCopier"}],"transitions":[{"event":"FINISHED","to":"Copy"}]}]}}}]}]})";

TEST(FsmSpawnTest,
     APrefabThatCopiesItselfOnEveryFinishedStaysWithinTheFramesTransitionsAndSaysSoOncePerFrame) {
    EngineWorld world;
    engine::RegisterFsmAction<PrefabCopier>("PrefabCopier");
    const engine::Prefab prefab(nlohmann::json::parse(kSelfCopyingPrefab), "Seed.prefab.json");
    PrefabCopier::entered = 0;
    engine::Object::Instantiate(prefab);
    constexpr int kFrames = 2;

    world.Step(kFrames);

    // Each transition enters the state again; each copy also enters it once as it starts.
    const int transitions = kFrames * Fsm::kMaxTransitionsPerFrameInAll + Fsm::kMaxTransitionsPerFrame;
    const int starts = kFrames * engine::SpawnLimits::kMaxPerFrame + 1;
    EXPECT_LE(PrefabCopier::entered, transitions + starts);
    EXPECT_LE(world.log().Count(LogLevel::Error), static_cast<std::size_t>(kFrames) + 1)
        << "a line for each frame's stopped machines, and one for the spawn bound";
    EXPECT_TRUE(world.log().Contains(LogLevel::Error, "on 'Seed"));
}

}  // namespace
}  // namespace brenloch::test::fsm_test
