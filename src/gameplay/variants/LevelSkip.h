#pragma once

#include <string_view>

#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/reflect/Reflected.h"

namespace brenloch {

// A hidden level switch for UI buttons: every sixth press (of either direction, counted together)
// loads the neighbouring scene by build index a second later, with time running normally. A press
// that would lead past either end of the build list logs a warning and loads nothing.
class LevelSkip : public engine::MonoBehaviour {
public:
    ENGINE_REFLECTED(LevelSkip);

    static constexpr int kPressesToSkip = 6;
    static constexpr float kLoadDelaySeconds = 1.0f;
    static constexpr std::string_view kNoSceneText = "Level skip has no scene at build index ";

    void Next();
    void Previous();

    int pressCount() const { return pressCount_; }

private:
    void Press(int step);

    int pressCount_ = 0;
};

}  // namespace brenloch
