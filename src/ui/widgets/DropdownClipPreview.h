#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"
#include "platform/ui/controls/Dropdown.h"
#include "platform/ui/controls/TMP_Dropdown.h"
#include "src/ui/widgets/DropdownClipEntry.h"

namespace brenloch {

// Plays the clip that belongs to the option chosen in a dropdown (the rich-text one when set), found
// by the option's text among `entries`. A name listed twice is reported and its first clip kept.
class DropdownClipPreview : public engine::MonoBehaviour {
public:
    ENGINE_REFLECTED(DropdownClipPreview);

    void Start() override;
    // Plays nothing when the chosen option has no clip.
    void PlaySelected();

    engine::Ref<engine::TMP_Dropdown> richDropdown;
    engine::Ref<engine::Dropdown> dropdown;
    std::vector<DropdownClipEntry> entries;
    engine::Ref<engine::AudioSource> audioSource;

private:
    std::string SelectedText() const;

    std::map<std::string, engine::Ref<engine::AudioClip>> clipsByName_;
};

}  // namespace brenloch
