#pragma once

#include <string_view>

#include "platform/core/math/Vector3.h"
#include "platform/core/object/Transform.h"

namespace brenloch {

// Plays a named sound through the current audio manager. Without one the sound is skipped and the caller
// carries on: a level without audio still raises its events, spawns its effects and moves its objects.
void PlaySoundAt(std::string_view name, const engine::Vector3& position, engine::Transform* parent = nullptr);
// The click sound of the buttons, tabs and menus, through the current audio manager; without one the
// click is silent.
void PlayClickSound();
// Stops a named sound through the current audio manager; without one there is nothing to stop.
void StopSound(std::string_view name);

}  // namespace brenloch
