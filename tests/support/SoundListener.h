#pragma once

#include <cstddef>
#include <initializer_list>
#include <string_view>

#include "platform/core/app/Debug.h"

namespace brenloch::test {

// An audio manager whose sounds of these names have no clips, so that each play of one is a warning in
// the log: a test counts the plays with SoundPlays.
void StartSilentAudio(std::initializer_list<std::string_view> names);
// How often the named sound of the silent audio manager was played, as the captured log tells.
std::size_t SoundPlays(const engine::LogCapture& log, std::string_view name);

}  // namespace brenloch::test
