#pragma once

#include <cstdint>
#include <limits>

#include "platform/core/math/Vector2.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/object/Ref.h"
#include "platform/core/reflect/ListenerEvent.h"
#include "platform/core/reflect/Reflected.h"
#include "platform/ui/canvas/Text.h"
#include "src/foundation/save/records/ResourceRecord.h"
#include "src/foundation/windows/RewardFlyEffect.h"

namespace brenloch {

// One resource of the resource bank, configured in the scene; its record is the saved amount. The shown
// amount animates to the real one over a second of game time after each change.
struct ResourceEntry {
    ENGINE_REFLECTED(ResourceEntry);

    ResourceRecord record;
    float startingAmount = 0.0f;
    bool regenerates = false;
    float regenAmount = 0.0f;
    // Regeneration steps happen only while the amount is below the cap.
    float regenCap = 0.0f;
    float regenInterval = 0.0f;
    engine::Ref<engine::Text> timerLabel{};
    engine::Ref<engine::Text> amountLabel{};
    // A UI element: the target or source of the reward icons and the template they are copied from.
    engine::Ref<engine::GameObject> counterIcon{};
    // Told the signed change.
    engine::ListenerEvent<float> changed{};

    // Seconds left to the next regeneration step.
    float regenTimer = 0.0f;
    float displayValue = 0.0f;
    float displayFrom = 0.0f;
    float displayProgress = 1.0f;
    std::int64_t shownValue = std::numeric_limits<std::int64_t>::min();
    int shownSeconds = -1;
    bool fullShown = false;
    // The counter icon's anchored position when the bank bound the entry.
    engine::Vector2 counterIconHome{};
    RewardFlyEffect flyIcons{};

    // Shows the amount at once.
    void SettleDisplay();
    // Starts the shown amount's animation from where it stands.
    void RestartDisplay();
    // Moves the animation on and rewrites the label when the shown integer changes.
    void UpdateDisplay(float deltaSeconds);
    // Writes the countdown (seconds part first) when the shown second changes.
    void ShowCountdown();
    // Writes the full text once.
    void ShowFull();

    static constexpr const char* kFullText = "Full";
    static constexpr const char* kCountdownSeparator = ":";
};

}  // namespace brenloch
