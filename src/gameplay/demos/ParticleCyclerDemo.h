#pragma once

#include <vector>

#include "platform/core/async/Coroutine.h"
#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace brenloch {

class OrbitCameraDemo;

// Shows a list of particle effects one at a time at its position: the arrow keys (and A, D) or the
// buttons go to the next or previous effect; each effect replays (or, with auto advance, hands over to
// the next one) its duration plus the extra wait after it began.
class ParticleCyclerDemo : public engine::MonoBehaviour {
public:
    ENGINE_REFLECTED(ParticleCyclerDemo);

    // The objects holding the texts of the effect's name and counter.
    static constexpr const char* kNameTextObject = "EffectName";
    static constexpr const char* kCounterTextObject = "EffectCounter";
    // The method that starts the showing, invoked after the start delay.
    static constexpr const char* kStartMethod = "StartShowing";
    // The coroutine that shows the current effect.
    static constexpr const char* kPlayRoutine = "Play";

    void Awake() override;
    void Start() override;
    void Update() override;

    void Next();
    void Previous();
    // With auto orbit, sets the demo camera turning at the orbit speed.
    void Orbit();
    // Ends the showing of the current effect (and a pending first start) and shows the current effect anew.
    void Restart();

    engine::Ref<engine::GameObject> shownInstance() const { return shown_; }

    // Prefabs with a ParticleSystem on their root.
    std::vector<engine::Ref<engine::GameObject>> effects;
    int current = 0;
    bool disableLights = true;
    bool disableSounds = true;
    // Seconds before the first effect shows.
    float startDelay = 0.2f;
    // Seconds added to an effect's duration before it replays or is left.
    float extraWait = 0.5f;
    bool autoAdvance = false;
    bool autoOrbit = false;
    float orbitSpeed = 0.1f;

protected:
    // The instance of the current effect to show, active; empty when there is none.
    virtual engine::Ref<engine::GameObject> ShowCurrent();
    // Puts the shown instance away.
    virtual void PutAway(engine::GameObject& shown);
    virtual void RegisterWith(OrbitCameraDemo& camera);

    engine::Ref<engine::GameObject> CurrentEffect();

private:
    void StartShowing();
    engine::Coroutine Play();
    void TakeCamera();
    void ShowTexts(const engine::GameObject& effect) const;

    engine::Ref<engine::GameObject> shown_;
    engine::Ref<engine::Text> nameText_;
    engine::Ref<engine::Text> counterText_;
    engine::Ref<OrbitCameraDemo> camera_;
};

}  // namespace brenloch
