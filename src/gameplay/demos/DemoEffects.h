#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/object/Ref.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace brenloch {

// Between a demo's index and its count, as the demo counters show it: "3 / 12".
inline constexpr std::string_view kDemoCountSeparator = " / ";

// Switches off the Light and the AudioSource on the root of a shown effect, as the demo asks.
void SilenceEffect(engine::GameObject& effect, bool disableLights, bool disableSounds);

// The UI text on the active game object of that name; empty when either is missing.
engine::Ref<engine::Text> FindDemoText(std::string_view objectName);

// The entry of a demo's list at that index; empty outside the list.
engine::Ref<engine::GameObject> DemoEntryAt(const std::vector<engine::Ref<engine::GameObject>>& entries,
                                            int index);

// The 1-based number of `index` among `count`: "3 / 12".
std::string DemoCounterText(int index, int count);

}  // namespace brenloch
