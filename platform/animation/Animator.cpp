/*
 * Keeps an animator's parameter values and layer players in step with its controller. Parameter
 * and state calls take a key, look it up by hash alone, and on a miss log a warning and fall back
 * to a default or do nothing. Update works in two passes: every layer advances and adds the events
 * it passed to one list, then these are fired in order on the game object's components. Setting a
 * controller, or disabling without the keep flag, rebuilds parameters and layers through Restart.
 * The event count per frame and the record of logged errors are shared by all animators.
 */
#include "platform/animation/Animator.h"

#include <limits>
#include <string>
#include <unordered_set>
#include <utility>

#include "platform/animation/AnimatorHash.h"
#include "platform/animation/AnimatorSystem.h"
#include "platform/core/app/Debug.h"
#include "platform/core/loop/ClearedOnReset.h"
#include "platform/core/loop/RunGuarded.h"
#include "platform/core/loop/Time.h"
#include "platform/core/math/Mathf.h"
#include "platform/core/memory/KeptVector.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/reflect/TypeBuilder.h"

namespace engine {

namespace {

// Bools can also be read and written through triggers: a trigger is a bool that transitions reset.
bool Fits(AnimatorControllerParameterType wanted, AnimatorControllerParameterType actual) {
    // The match goes one way: a wanted Bool accepts a Trigger, so GetBool and SetBool work on
    // triggers, but a wanted Trigger refuses a Bool, so SetTrigger on a plain bool only warns.
    return wanted == actual || (wanted == AnimatorControllerParameterType::Bool &&
                                actual == AnimatorControllerParameterType::Trigger);
}

// Callers that pass only a hash leave the name empty, so the message reads "with hash 42" for them
// and "'Run'" for callers that passed text.
std::string Describe(std::string_view name, int hash) {
    return name.empty() ? "with hash " + std::to_string(hash) : "'" + std::string(name) + "'";
}

// What the animators fired in the frame, and which causes were logged in the engine session.
struct EventTally {
    int frame = -1;
    int fired = 0;
    bool boundLogged = false;
    // Holds controller name and function name joined by a newline, one entry for each pair already
    // reported.
    std::unordered_set<std::string> unreceivedLogged;
};

EventTally& Tally() {
    static ClearedOnReset<EventTally> tally;
    return *tally;
}

// Whether playback may fire one more event this frame; counted when it may.
bool MayFire() {
    EventTally& tally = Tally();
    // The count starts over at the first event of a new frame, so nothing has to reset it between
    // frames.
    if (tally.frame != Time::frameCount()) {
        tally.frame = Time::frameCount();
        tally.fired = 0;
    }
    // With a limit of 10,000, the 10,000th event of a frame still fires and the 10,001st is
    // refused.
    if (tally.fired < Animator::kMaxEventsPerFrame) {
        ++tally.fired;
        return true;
    }
    // Unlike the count, this flag is not cleared when the frame changes, so later frames over the
    // limit stay silent.
    if (!tally.boundLogged)
        Debug::LogError("Animators: more than " + std::to_string(Animator::kMaxEventsPerFrame) +
                        " animation events in one frame; the events past them are not fired.");
    tally.boundLogged = true;
    return false;
}

// The events an update passed, in a list kept for the next update.
KeptVector<const AnimationEvent*>& PassedEvents() {
    // The pointers refer to events the controller owns, so they may only be used while that
    // controller is held.
    static KeptVector<const AnimationEvent*> events;
    return events;
}

// The components an event is sent to, in a list kept for the next event.
KeptVector<std::shared_ptr<Component>>& EventReceivers() {
    static KeptVector<std::shared_ptr<Component>> receivers;
    return receivers;
}

}  // namespace

Animator::~Animator() = default;

int Animator::StringToHash(std::string_view name) {
    return AnimatorStringToHash(name);
}

// Setting the controller that is already in use also starts it over, as there is no check for the
// same one.
void Animator::SetRuntimeAnimatorController(std::shared_ptr<AnimatorController> controller) {
    controller_ = std::move(controller);
    Restart();
}

// Without a controller the layers stay empty, so layerCount() is 0 and every state or layer lookup
// takes its warning path.
void Animator::Restart() {
    parameters_.Reset(controller_.get());
    layers_.clear();
    if (controller_ == nullptr)
        return;
    for (const auto& layer : controller_->layers())
        layers_.emplace_back(layer);
}

float Animator::GetFloatOf(Key key) const {
    const auto* value = Parameter(key, AnimatorControllerParameterType::Float);
    return value != nullptr ? value->floatValue : 0.0f;
}

void Animator::SetFloatOf(Key key, float value) {
    if (auto* parameter = Parameter(key, AnimatorControllerParameterType::Float)) {
        parameter->floatValue = value;
        // A plain set drops the speed left by damped sets, so the next damped set starts from rest
        // at the new value.
        parameter->dampVelocity = 0.0f;
    }
}

void Animator::SetDampedFloatOf(Key key, float value, float dampTime, float deltaTime) {
    if (auto* parameter = Parameter(key, AnimatorControllerParameterType::Float)) {
        // SmoothDamp updates dampVelocity in place, which carries the motion from one call to the
        // next; the infinite limit leaves its speed uncapped.
        parameter->floatValue =
            Mathf::SmoothDamp(parameter->floatValue, value, parameter->dampVelocity, dampTime,
                              std::numeric_limits<float>::infinity(), deltaTime);
    }
}

int Animator::GetIntegerOf(Key key) const {
    const auto* value = Parameter(key, AnimatorControllerParameterType::Int);
    return value != nullptr ? value->intValue : 0;
}

void Animator::SetIntegerOf(Key key, int value) {
    if (auto* parameter = Parameter(key, AnimatorControllerParameterType::Int))
        parameter->intValue = value;
}

bool Animator::GetBoolOf(Key key) const {
    const auto* value = Parameter(key, AnimatorControllerParameterType::Bool);
    return value != nullptr && value->boolValue;
}

void Animator::SetBoolOf(Key key, bool value) {
    if (auto* parameter = Parameter(key, AnimatorControllerParameterType::Bool))
        parameter->boolValue = value;
}

void Animator::SetTriggerOf(Key key, bool value) {
    if (auto* parameter = Parameter(key, AnimatorControllerParameterType::Trigger))
        parameter->boolValue = value;
}

void Animator::PlayOf(Key key, int layer, std::optional<float> normalizedTime) {
    if (const auto found = FindState(key, layer))
        layers_[found->first].Play(found->second, normalizedTime);
}

void Animator::CrossFadeOf(Key key, float duration, bool fixedTime, int layer, float offset) {
    const auto found = FindState(key, layer);
    if (!found)
        return;
    AnimatorLayerPlayer& player = layers_[found->first];
    // A relative duration is a share of the current state's length: 0.25 of a 2 second state
    // blends for 0.5 seconds.
    const float seconds = fixedTime ? duration : duration * player.currentState().length;
    // The offset is measured on the target state instead: a fixed 0.5 seconds into a 4 second
    // state becomes 0.125.
    const float normalizedOffset = fixedTime ? offset / player.layer().states[found->second].length : offset;
    player.CrossFade(found->second, seconds, normalizedOffset);
}

bool Animator::HasState(int layer, int stateId) const {
    const AnimatorLayerPlayer* player = Layer(layer);
    return player != nullptr && player->layer().FindState(stateId) >= 0;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    const AnimatorLayerPlayer* player = Layer(layer);
    return player != nullptr ? player->currentInfo() : AnimatorStateInfo();
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const {
    const AnimatorLayerPlayer* player = Layer(layer);
    return player != nullptr ? player->nextInfo() : AnimatorStateInfo();
}

bool Animator::IsInTransition(int layer) const {
    const AnimatorLayerPlayer* player = Layer(layer);
    return player != nullptr && player->inTransition();
}

void Animator::Update(float deltaTime) {
    if (controller_ == nullptr)
        return;
    // Holding the controller keeps the passed events valid while their methods run, even if one of
    // them gives this animator another controller.
    const std::shared_ptr<AnimatorController> controller = controller_;
    auto passedEvents = PassedEvents().Borrow();
    // No event method runs during this loop, so one that calls Play or replaces the controller
    // cannot change layers_ while it is being walked.
    for (AnimatorLayerPlayer& player : layers_)
        player.Update(deltaTime * speed_, parameters_, *passedEvents);
    for (const AnimationEvent* event : *passedEvents) {
        // Checked before each event, since the method of an earlier one may have ended this
        // animator. The alive test comes first so that a dead animator uses up none of the frame's
        // allowance; either failure drops the rest of the list.
        if (!alive() || !MayFire())
            return;
        FireEvent(*event);
    }
}

// The per-frame limit is applied in Update, so a direct call here neither counts toward it nor is
// stopped by it.
void Animator::FireEvent(const AnimationEvent& event) {
    // A copy: an event's method may add or remove components.
    auto components = EventReceivers().Borrow();
    components->assign(gameObject().components().begin(), gameObject().components().end());
    bool received = false;
    for (const auto& component : *components) {
        // The copied list still holds components that an earlier receiver's method removed, so
        // each is tested again just before its turn.
        const MethodInfo* method =
            component->alive() ? component->type().FindMethod(event.functionName) : nullptr;
        if (method == nullptr)
            continue;
        // Set before the call, so having the method is what counts as receiving, however the call
        // ends.
        received = true;
        const Argument argument = method->parameters.empty() ? Argument() : event.argument;
        RunGuarded(component.get(), [&] { method->call(*component, argument); });
    }
    if (received)
        return;
    const std::string controller = controller_ != nullptr ? controller_->name() : "";
    // The newline keeps pairs apart that would otherwise join to the same text, such as "ab" with
    // "c" and "a" with "bc". The insert reports true only for a new pair, which limits the error
    // to once.
    if (Tally().unreceivedLogged.insert(controller + "\n" + event.functionName).second) {
        Debug::LogError("Animation event '" + event.functionName + "' has no receiver on '" +
                            gameObject().name() + "' (said once for the controller '" + controller + "').",
                        this);
    }
}

void Animator::EngineEnabled() {
    AnimatorSystem::Add(*this);
}

void Animator::EngineDisabled() {
    // Taken out of the system before the restart; enabling does not restart, so playback resumes
    // from whatever state is left here.
    AnimatorSystem::Remove(*this);
    if (!keepStateOnDisable_)
        Restart();
}

// Finds by hash and then checks the type; the key's name serves only the warning. The three
// warnings tell apart a missing controller, an unknown parameter and a parameter of another type.
const AnimatorParameters::Value* Animator::Parameter(Key key, AnimatorControllerParameterType type) const {
    const AnimatorParameters::Value* value = parameters_.Find(key.hash);
    if (value != nullptr && Fits(type, value->definition->type))
        return value;
    const std::string wanted(AnimatorControllerParameterTypeName(type));
    if (controller_ == nullptr) {
        Debug::LogWarning(
            "Animator has no controller: no " + wanted + " parameter " + Describe(key.name, key.hash) + ".",
            this);
    } else if (value == nullptr) {
        Debug::LogWarning("Parameter " + Describe(key.name, key.hash) + " does not exist.", this);
    } else {
        Debug::LogWarning("Parameter '" + value->definition->name + "' is of type " +
                              std::string(AnimatorControllerParameterTypeName(value->definition->type)) +
                              ", not " + wanted + ".",
                          this);
    }
    return nullptr;
}

AnimatorParameters::Value* Animator::Parameter(Key key, AnimatorControllerParameterType type) {
    // Casting const away is sound because this overload runs on a non-const animator, whose
    // parameters_ are writable.
    return const_cast<AnimatorParameters::Value*>(std::as_const(*this).Parameter(key, type));
}

// Any negative layer searches all layers, and the lowest index that has the state wins. A layer
// past the end matches nothing and ends in the same warning as an unknown state.
std::optional<std::pair<int, int>> Animator::FindState(Key key, int layer) const {
    for (int index = 0; index < layerCount(); ++index) {
        if (layer >= 0 && layer != index)
            continue;
        const int state = layers_[index].layer().FindState(key.hash);
        if (state >= 0)
            return std::pair(index, state);
    }
    Debug::LogWarning("Animator: state " + Describe(key.name, key.hash) + " could not be found" +
                          (layer >= 0 ? " in layer " + std::to_string(layer) : "") + ".",
                      this);
    return std::nullopt;
}

const AnimatorLayerPlayer* Animator::Layer(int layer) const {
    if (layer >= 0 && layer < layerCount())
        return &layers_[layer];
    Debug::LogWarning("Animator: there is no layer " + std::to_string(layer) + ".", this);
    return nullptr;
}

// Writing the controller through reflection goes through its setter, so it restarts the animator
// just as a direct call does.
void Animator::Reflect(TypeBuilder<Animator>& type) {
    type.Property("runtimeAnimatorController", &Animator::runtimeAnimatorController,
                  &Animator::SetRuntimeAnimatorController)
        .Property("speed", &Animator::speed, &Animator::SetSpeed);
}
ENGINE_REFLECTION(Animator);

}  // namespace engine
