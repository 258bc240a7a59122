#pragma once

#include <string>

#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"
#include "platform/tween/Tween.h"
#include "platform/ui/canvas/Text.h"
#include "platform/ui/controls/Slider.h"

namespace brenloch {

// Shows the progress of an action the player keeps pressed; the widget appears only after revealDelay
// seconds, so short presses never show it.
class HoldProgressWidget : public engine::MonoBehaviour {
public:
    ENGINE_REFLECTED(HoldProgressWidget);

    static constexpr const char* kStartText = "Hold...";
    static constexpr const char* kDoneText = "Done";

    // A progress of 0..1 as a whole percentage ("38%"), halves rounded to the even neighbour.
    static std::string FormatPercent(float value);

    void Show();
    void Complete();
    void Hide();
    void SetProgress(float value);
    void SetVisible(bool shown);
    void SetIcon(const std::string& text);
    // Restarts the reveal timer: the widget's object is activated revealDelay seconds (real time) from now.
    void Clear();

    engine::Ref<engine::Text> label;
    engine::Ref<engine::Text> percentText;
    engine::Ref<engine::Slider> fill;
    std::string startText = kStartText;
    std::string doneText = kDoneText;
    float revealDelay = 1.0f;
    engine::Tween revealTimer;
};

}  // namespace brenloch
