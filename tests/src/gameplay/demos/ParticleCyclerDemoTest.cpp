/*
 * Runs two kinds of effect cycler through simulated time and checks which effect copy is showing,
 * how often it was started and what the texts say. One kind creates a copy for each showing and
 * removes it afterwards, while the pooled kind keeps one copy per effect and switches them on and
 * off. Tests make their templates first, hand them to a cycler and then move on to points in time
 * counted from its creation. Each check stands a little before or after the moment at which
 * something changes, so that frame rounding cannot tip it.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/core/object/GameObject.h"
#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/object/Transform.h"
#include "platform/core/reflect/TypeRegistry.h"
#include "platform/input/devices/Mouse.h"
#include "platform/render/camera/Camera.h"
#include "platform/render/lighting/Light.h"
#include "platform/render/particles/ParticleSystem.h"
#include "platform/ui/canvas/Text.h"
#include "src/gameplay/demos/OrbitCameraDemo.h"
#include "src/gameplay/demos/ParticleCyclerDemo.h"
#include "src/gameplay/demos/PooledParticleCyclerDemo.h"
#include "tests/src/gameplay/demos/DemoFixture.h"

namespace brenloch::test {
namespace {

using engine::GameObject;
using engine::Ref;

// Counts how often any copy of an effect starts running: a deactivate-and-activate replay counts again.
int cyclerEffectEnables = 0;
// Sits on each effect template, so the copies a cycler makes carry it too. All copies add to one
// global count, which therefore also covers copies a test holds no reference to.
class CyclerEnableCounter : public engine::MonoBehaviour {
public:
    void OnEnable() override { ++cyclerEffectEnables; }
};

// Effect templates of one second, looping or not, the cycler's texts, and frames of 0.05 s.
class ParticleCyclerDemoTest : public DemoFixture {
protected:
    ParticleCyclerDemoTest() : DemoFixture(0.05) {
        engine::RegisterType<CyclerEnableCounter>("CyclerEnableCounter");
        // The count is global and would otherwise carry over from the test before.
        cyclerEffectEnables = 0;
        nameText_ = GameObject::Create(ParticleCyclerDemo::kNameTextObject)->AddComponent<engine::Text>();
        counterText_ =
            GameObject::Create(ParticleCyclerDemo::kCounterTextObject)->AddComponent<engine::Text>();
    }

    // Inactive from the start, so that adding the components starts neither the particles nor the
    // enable count. The light is there to show what the cycler does with it.
    static Ref<GameObject> Effect(const std::string& name, bool loop) {
        auto effect = GameObject::Create(name);
        effect->SetActive(false);
        auto system = effect->AddComponent<engine::ParticleSystem>();
        system->main.duration = 1.0f;
        system->main.loop = loop;
        effect->AddComponent<engine::Light>();
        effect->AddComponent<CyclerEnableCounter>();
        return effect;
    }

    // The holder is inactive while its fields are filled, so the cycler first becomes active with
    // its complete list. Time for StepTo begins here, provided that the test has made no step
    // before.
    template <class Cycler>
    Ref<Cycler> MakeCycler(std::initializer_list<Ref<GameObject>> effects, bool autoAdvance) {
        auto holder = GameObject::Create("Cycler");
        holder->SetActive(false);
        auto cycler = holder->AddComponent<Cycler>();
        for (const auto& effect : effects) {
            // Scenes' prefabs are active; these templates stay out of the way until now.
            effect->SetActive(true);
            effect->transform().SetPosition({0, -100, 0});
            cycler->effects.push_back(effect);
        }
        cycler->autoAdvance = autoAdvance;
        holder->SetActive(true);
        // Switching the templates on above has raised the count. Clearing it last leaves only the
        // activations that follow from running the cycler.
        cyclerEffectEnables = 0;
        return cycler;
    }

    // Runs frames up to that many seconds after the cycler was made.
    void StepTo(double seconds) {
        world.StepSeconds(seconds - elapsed_);
        elapsed_ = seconds;
    }

    // A name is given only for an instance that exists and is active along with its parents, so a
    // hidden pooled copy counts as not shown.
    std::string ShownName(const ParticleCyclerDemo& cycler) const {
        const Ref<GameObject> shown = cycler.shownInstance();
        return shown != nullptr && shown->activeInHierarchy() ? shown->name() : "";
    }

    Ref<engine::Text> nameText_;
    Ref<engine::Text> counterText_;
    double elapsed_ = 0.0;
};

// The first showing comes at 0.2 s, and replays follow every 1 + 0.5 s, at 1.7 and 3.2 s. The
// checks at 1.65 and 1.8 s enclose the first replay, and 3.3 s lies just after the second. The
// number of copies stays at one, so replays do not pile up.
TEST_F(ParticleCyclerDemoTest, NonLoopingEffectReplaysEveryDurationPlusTheExtraWait) {
    const auto cycler = MakeCycler<ParticleCyclerDemo>({Effect("Spark", false)}, false);
    StepTo(0.15);
    EXPECT_EQ(CountCopies("Spark"), 0);
    StepTo(0.3);
    ASSERT_EQ(CountCopies("Spark"), 1);
    EXPECT_EQ(nameText_->text(), "Spark");
    EXPECT_EQ(counterText_->text(), "1 / 1");
    // The cycler turns off the light that the template was given.
    EXPECT_FALSE(cycler->shownInstance()->GetComponent<engine::Light>()->enabled());
    EXPECT_EQ(cyclerEffectEnables, 1);
    StepTo(1.65);
    EXPECT_EQ(cyclerEffectEnables, 1);
    StepTo(1.8);
    EXPECT_EQ(cyclerEffectEnables, 2);
    StepTo(3.3);
    EXPECT_EQ(cyclerEffectEnables, 3);
    EXPECT_EQ(CountCopies("Spark"), 1);
}

// Loop leaves at 2.2 s and Once at 3.7 s, and the checks stand 0.1 s to either side of both
// moments. After the last effect the cycle wraps to the first, and the copy that was left is gone
// by then.
TEST_F(ParticleCyclerDemoTest, AutoAdvanceLeavesALoopingEffectHalfASecondLaterThanANonLoopingOne) {
    const auto cycler = MakeCycler<ParticleCyclerDemo>({Effect("Loop", true), Effect("Once", false)}, true);
    // Loop shows from 0.2 s for 1 + 0.5 + 0.5 s, Once from 2.2 s for 1 + 0.5 s.
    StepTo(2.1);
    EXPECT_EQ(ShownName(*cycler), "Loop(Clone)");
    StepTo(2.3);
    EXPECT_EQ(ShownName(*cycler), "Once(Clone)");
    EXPECT_EQ(counterText_->text(), "2 / 2");
    EXPECT_EQ(CountCopies("Loop"), 0);
    StepTo(3.6);
    EXPECT_EQ(ShownName(*cycler), "Once(Clone)");
    StepTo(3.8);
    EXPECT_EQ(ShownName(*cycler), "Loop(Clone)");
    EXPECT_EQ(CountCopies("Once"), 0);
}

TEST_F(ParticleCyclerDemoTest, KeyBeforeTheFirstShowingTakesThePlaceOfThePendingStart) {
    const auto cycler = MakeCycler<ParticleCyclerDemo>({Effect("Loop", true), Effect("Once", false)}, false);
    world.Step();
    PressKeys({engine::Key::D});
    // The two frames above did not go through StepTo, so their 2 x 0.05 s are entered by hand.
    // Without this, the following times would all be 0.1 s late.
    elapsed_ = 0.1;
    StepTo(1.0);
    EXPECT_EQ(cycler->current, 1);
    EXPECT_EQ(CountCopies("Once"), 1);
    EXPECT_EQ(CountCopies("Loop"), 0);
    StepTo(5.0);
    EXPECT_EQ(CountCopies("Once") + CountCopies("Loop"), 1);
}

// The pool is complete as soon as the cycler is active, before any step, with its copies switched
// off below the cycler. Moving on swaps which of them is active. The final count is still 2
// because CountCopies includes inactive objects.
TEST_F(ParticleCyclerDemoTest, PooledCyclerShowsAndHidesItsOwnInstances) {
    const auto cycler =
        MakeCycler<PooledParticleCyclerDemo>({Effect("Loop", true), Effect("Once", false)}, false);
    ASSERT_EQ(cycler->instances().size(), 2u);
    for (const auto& instance : cycler->instances()) {
        EXPECT_FALSE(instance->activeSelf());
        EXPECT_EQ(instance->transform().parent(), &cycler->transform());
    }
    StepTo(0.3);
    EXPECT_EQ(ShownName(*cycler), "Loop(Clone)");
    cycler->Next();
    world.Step();
    EXPECT_FALSE(cycler->instances()[0]->activeSelf());
    EXPECT_TRUE(cycler->instances()[1]->activeSelf());
    EXPECT_EQ(CountCopies("Loop") + CountCopies("Once"), 2);
}

// Only the first cycler starts the camera's rotation, and it passes on its own orbit speed. A drag
// has to clear the flag on the pooled cycler as well, or that one would still claim to be
// orbiting.
TEST_F(ParticleCyclerDemoTest, DraggingTheAutoRotatingCameraStopsItAndClearsBothCyclersAutoOrbit) {
    auto cameraObject = GameObject::Create("Camera");
    cameraObject->SetTag(engine::Camera::kMainCameraTag);
    cameraObject->AddComponent<engine::Camera>();
    const auto camera = cameraObject->AddComponent<OrbitCameraDemo>();
    camera->target = &GameObject::Create("Target")->transform();
    const auto cycler = MakeCycler<ParticleCyclerDemo>({Effect("Loop", true)}, false);
    const auto pooled = MakeCycler<PooledParticleCyclerDemo>({Effect("Once", false)}, false);
    cycler->autoOrbit = true;
    pooled->autoOrbit = true;
    cycler->orbitSpeed = 0.5f;
    cycler->Orbit();
    world.Step();
    EXPECT_TRUE(camera->autoRotating());
    EXPECT_FLOAT_EQ(camera->autoSpeed, 0.5f);

    // Press and movement fall into the same frame, which is already enough to count as a drag.
    engine::InputSystem::QueueEvent(engine::InputEvent::MouseButtonDown(engine::MouseButton::Right));
    engine::InputSystem::QueueEvent(engine::InputEvent::MouseMove({40, 0}));
    world.Step();
    EXPECT_FALSE(camera->autoRotating());
    EXPECT_FALSE(cycler->autoOrbit);
    EXPECT_FALSE(pooled->autoOrbit);
}

}  // namespace
}  // namespace brenloch::test
