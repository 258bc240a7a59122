#pragma once

#include <string>

#include "platform/core/object/MonoBehaviour.h"

namespace brenloch {

// Marks a pooled audio source with the name of the sound it last played, so Stop can find it.
class SoundSourceTag : public engine::MonoBehaviour {
public:
    std::string soundName;
};

}  // namespace brenloch
