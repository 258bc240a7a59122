/*
 * Small stateless helpers for the demo scenes, covering effect components, text lookup, list
 * access and counter text. The lookups answer with an empty reference when there is nothing to
 * return, so callers need to test the result.
 */
#include "src/gameplay/demos/DemoEffects.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/object/GameObject.h"
#include "platform/render/lighting/Light.h"
#include "platform/ui/canvas/Text.h"

namespace brenloch {

// The two flags work independently, and an effect without the component in question is left as it
// is.
void SilenceEffect(engine::GameObject& effect, bool disableLights, bool disableSounds) {
    if (disableLights) {
        if (const auto light = effect.GetComponent<engine::Light>())
            light->SetEnabled(false);
    }
    if (disableSounds) {
        if (const auto sound = effect.GetComponent<engine::AudioSource>())
            sound->SetEnabled(false);
    }
}

engine::Ref<engine::Text> FindDemoText(std::string_view objectName) {
    const engine::Ref<engine::GameObject> holder = engine::GameObject::Find(objectName);
    return holder != nullptr ? holder->GetComponent<engine::Text>() : engine::Ref<engine::Text>();
}

engine::Ref<engine::GameObject> DemoEntryAt(const std::vector<engine::Ref<engine::GameObject>>& entries,
                                            int index) {
    // The negative test has to come before the cast below, which would turn -1 into a huge
    // unsigned index.
    if (index < 0 || index >= static_cast<int>(entries.size()))
        return {};
    return entries[static_cast<std::size_t>(index)];
}

std::string DemoCounterText(int index, int count) {
    // Indices start at 0 but are shown from 1, so index 0 of 5 puts 1 before the separator and 5
    // after it.
    return std::to_string(index + 1) + std::string(kDemoCountSeparator) + std::to_string(count);
}

}  // namespace brenloch
