#pragma once

#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"

namespace brenloch {

// The clip played for the dropdown option of this name.
struct DropdownClipEntry {
    ENGINE_REFLECTED(DropdownClipEntry);

    std::string name;
    engine::Ref<engine::AudioClip> clip;
};

}  // namespace brenloch
