/*
 * Steps through a list of effect prefabs and runs the showing of the chosen one as a coroutine.
 * Start schedules StartShowing after the delay; that method and Restart both start Play, which
 * takes an instance from ShowCurrent, silences it, writes the texts and then waits to replay or
 * advance. Next, Previous and the automatic advance change current first and then go through
 * Restart, because Play reads current when it begins. ShowCurrent, PutAway and RegisterWith are
 * virtual, so a subclass can change where instances come from and go without touching this flow.
 */
#include "src/gameplay/demos/ParticleCyclerDemo.h"

#include "platform/core/async/CoroutineMethods.h"
#include "platform/core/async/WaitForSeconds.h"
#include "platform/core/math/Quaternion.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/object/Transform.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/input/legacy/Input.h"
#include "platform/render/camera/Camera.h"
#include "platform/render/particles/ParticleSystem.h"
#include "platform/ui/canvas/Text.h"
#include "src/foundation/references/RequiredReference.h"
#include "src/gameplay/demos/CyclicIndex.h"
#include "src/gameplay/demos/DemoEffects.h"
#include "src/gameplay/demos/OrbitCameraDemo.h"

namespace brenloch {

namespace {

using engine::KeyCode;

}  // namespace

void ParticleCyclerDemo::Reflect(engine::TypeBuilder<ParticleCyclerDemo>& type) {
    // StartShowing is registered under kStartMethod because Start schedules it, and Restart
    // cancels it, by that name.
    type.Field("effects", &ParticleCyclerDemo::effects)
        .Field("current", &ParticleCyclerDemo::current)
        .Field("disableLights", &ParticleCyclerDemo::disableLights)
        .Field("disableSounds", &ParticleCyclerDemo::disableSounds)
        .Field("startDelay", &ParticleCyclerDemo::startDelay)
        .Field("extraWait", &ParticleCyclerDemo::extraWait)
        .Field("autoAdvance", &ParticleCyclerDemo::autoAdvance)
        .Field("autoOrbit", &ParticleCyclerDemo::autoOrbit)
        .Field("orbitSpeed", &ParticleCyclerDemo::orbitSpeed)
        .Method("Next", &ParticleCyclerDemo::Next)
        .Method("Previous", &ParticleCyclerDemo::Previous)
        .Method("Orbit", &ParticleCyclerDemo::Orbit)
        .Method("Restart", &ParticleCyclerDemo::Restart)
        .Method(kStartMethod, &ParticleCyclerDemo::StartShowing)
        .Required({"effects"});
    engine::CoroutineMethods::Declare(kPlayRoutine, &ParticleCyclerDemo::Play);
}
ENGINE_REFLECTION(ParticleCyclerDemo);

void ParticleCyclerDemo::Awake() {
    nameText_ = FindDemoText(kNameTextObject);
    counterText_ = FindDemoText(kCounterTextObject);
    TakeCamera();
}

void ParticleCyclerDemo::Start() {
    // Looked up anew, so a main camera that appeared after Awake is still found.
    TakeCamera();
    Invoke(kStartMethod, startDelay);
}

void ParticleCyclerDemo::TakeCamera() {
    const engine::Ref<engine::Camera> main = engine::Camera::main();
    camera_ = main != nullptr ? main->GetComponent<OrbitCameraDemo>() : engine::Ref<OrbitCameraDemo>();
    if (camera_ != nullptr)
        RegisterWith(*camera_);
}

void ParticleCyclerDemo::RegisterWith(OrbitCameraDemo& camera) {
    camera.RegisterCycler(*this);
}

void ParticleCyclerDemo::Update() {
    // A key of each pair pressed in the same frame runs both steps, Next first; both keys of one
    // pair make a single step.
    if (engine::Input::GetKeyDown(KeyCode::RightArrow) || engine::Input::GetKeyDown(KeyCode::D))
        Next();
    if (engine::Input::GetKeyDown(KeyCode::A) || engine::Input::GetKeyDown(KeyCode::LeftArrow))
        Previous();
}

void ParticleCyclerDemo::Next() {
    current = NextIndex(current, static_cast<int>(effects.size()));
    Restart();
}

void ParticleCyclerDemo::Previous() {
    current = PreviousIndex(current, static_cast<int>(effects.size()));
    Restart();
}

void ParticleCyclerDemo::Orbit() {
    if (!autoOrbit || camera_ == nullptr)
        return;
    camera_->SetAutoSpeed(orbitSpeed);
    // A camera that is already turning just takes the new speed.
    if (!camera_->autoRotating())
        camera_->StartAutoRotate();
}

void ParticleCyclerDemo::Restart() {
    // The old Play loop has to end before the new one starts, or two loops would drive shown_ and
    // the texts at once.
    StopAllCoroutines();
    // A restart before the first showing began takes its place.
    CancelInvoke(kStartMethod);
    if (shown_ != nullptr)
        PutAway(*shown_);
    engine::CoroutineMethods::Start(*this, kPlayRoutine);
}

void ParticleCyclerDemo::StartShowing() {
    engine::CoroutineMethods::Start(*this, kPlayRoutine);
}

engine::Ref<engine::GameObject> ParticleCyclerDemo::CurrentEffect() {
    // Checked first so that no entry is asked of an empty list.
    if (!HasRequiredReference(!effects.empty(), *this, "effects"))
        return {};
    const engine::Ref<engine::GameObject> effect = DemoEntryAt(effects, current);
    return HasRequiredReference(effect, *this, "effect") ? effect : engine::Ref<engine::GameObject>();
}

engine::Ref<engine::GameObject> ParticleCyclerDemo::ShowCurrent() {
    const engine::Ref<engine::GameObject> effect = CurrentEffect();
    if (effect == nullptr)
        return {};
    return Instantiate(*effect, transform().position(), engine::Quaternion::identity());
}

void ParticleCyclerDemo::PutAway(engine::GameObject& shown) {
    Destroy(shown);
}

engine::Coroutine ParticleCyclerDemo::Play() {
    shown_ = ShowCurrent();
    // With no instance the routine ends, and nothing shows until the next Restart.
    if (shown_ == nullptr)
        co_return;
    SilenceEffect(*shown_, disableLights, disableSounds);
    // The name comes from the list entry, not from the instance in shown_.
    ShowTexts(*effects[static_cast<std::size_t>(current)]);
    const engine::Ref<engine::ParticleSystem> system = shown_->GetComponent<engine::ParticleSystem>();
    // Without a particle system there is no duration to wait for: the instance stays up, with its
    // texts, but neither replays nor advances.
    if (!HasRequiredReference(system, *this, "effect's particle system"))
        co_return;
    while (true) {
        co_await engine::WaitForSeconds{system->main.duration + extraWait};
        if (autoAdvance) {
            // A looping effect gets the extra wait twice before it is left: with a duration of 2
            // and an extra wait of 0.5 it shows for 3 seconds, a non-looping one for 2.5.
            if (system->main.loop)
                co_await engine::WaitForSeconds{extraWait};
            current = NextIndex(current, static_cast<int>(effects.size()));
            Restart();
            // Restart has already started the next run, so this one must not go round again.
            co_return;
        }
        // A looping effect repeats by itself and is left alone.
        if (!system->main.loop) {
            // Deactivating and activating again replays the effect.
            shown_->SetActive(false);
            shown_->SetActive(true);
        }
    }
}

void ParticleCyclerDemo::ShowTexts(const engine::GameObject& effect) const {
    if (nameText_ != nullptr)
        nameText_->SetText(effect.name());
    if (counterText_ != nullptr)
        counterText_->SetText(DemoCounterText(current, static_cast<int>(effects.size())));
}

}  // namespace brenloch
