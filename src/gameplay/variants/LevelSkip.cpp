/*
 * Counts the presses of two buttons in one counter and schedules a scene load at the threshold.
 * The last press alone sets the direction: five Next and then one Previous go back one scene.
 */
#include "src/gameplay/variants/LevelSkip.h"

#include <string>

#include "platform/core/app/Debug.h"
#include "platform/core/loop/Time.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/core/scene/SceneManager.h"
#include "platform/tween/Tweens.h"

namespace brenloch {

void LevelSkip::Next() {
    Press(1);
}

void LevelSkip::Previous() {
    Press(-1);
}

void LevelSkip::Press(int step) {
    if (++pressCount_ < kPressesToSkip)
        return;
    pressCount_ = 0;
    const int target = engine::SceneManager::GetActiveScene().buildIndex() + step;
    // With 4 scenes the valid targets are 0 to 3. The count is already cleared, so a refused skip
    // takes six new presses to retry.
    if (target < 0 || target >= engine::SceneManager::sceneCountInBuildSettings()) {
        engine::Debug::LogWarning(std::string(kNoSceneText) + std::to_string(target), this);
        return;
    }
    engine::Time::SetTimeScale(1.0f);
    // The target is captured by value because the local is gone when the call runs.
    engine::Tweens::DelayedCall(kLoadDelaySeconds,
                                {*this, [target] { engine::SceneManager::LoadScene(target); }});
}

void LevelSkip::Reflect(engine::TypeBuilder<LevelSkip>& type) {
    type.Method("Next", &LevelSkip::Next).Method("Previous", &LevelSkip::Previous);
}
ENGINE_REFLECTION(LevelSkip);

}  // namespace brenloch
