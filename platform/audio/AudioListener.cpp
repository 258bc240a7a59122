/*
 * Keeps the enabled listeners in the order they were enabled and reports the pose of the front
 * one. A listener that is disabled and enabled again goes to the back of the list.
 */
#include "platform/audio/AudioListener.h"

#include <algorithm>
#include <vector>

#include "platform/core/loop/ClearedOnReset.h"
#include "platform/core/object/Transform.h"
#include "platform/core/reflect/TypeBuilder.h"

namespace engine {
namespace {

std::vector<Ref<AudioListener>>& RunningListeners() {
    static ClearedOnReset<std::vector<Ref<AudioListener>>> listeners;
    return *listeners;
}

}  // namespace

void AudioListener::Reflect(TypeBuilder<AudioListener>&) {}
ENGINE_REFLECTION(AudioListener);

AudioListener::Pose AudioListener::Current() {
    auto& listeners = RunningListeners();
    // Drops the Refs whose listener is gone, so that front() below is a live one.
    std::erase(listeners, nullptr);
    if (listeners.empty())
        return {};
    const Transform& transform = listeners.front()->transform();
    return {transform.position(), transform.right()};
}

void AudioListener::EngineEnabled() {
    RunningListeners().emplace_back(this);
}

void AudioListener::EngineDisabled() {
    std::erase(RunningListeners(), Ref<AudioListener>(this));
}

}  // namespace engine
