/*
 * Drives a label, a percentage text and a fill bar for a held action, and delays the appearance of
 * the whole widget with a timer. Show resets the parts and starts the timer, SetProgress feeds the
 * text and the bar, and Complete changes the label and hides the other two. Hide stops the timer
 * and deactivates the object. Each of the three parts may be unset and is then skipped.
 */
#include "src/foundation/windows/HoldProgressWidget.h"

#include <cmath>

#include "platform/core/reflect/TypeBuilder.h"
#include "platform/tween/Tweens.h"

namespace brenloch {

std::string HoldProgressWidget::FormatPercent(float value) {
    const float percent = value * 100.0f;
    // 0.375 gives 37.5 and so "38%", while 0.125 gives 12.5 and so "12%".
    return std::to_string(static_cast<long>(std::nearbyint(percent))) + "%";
}

void HoldProgressWidget::Show() {
    SetIcon(startText);
    SetVisible(true);
    SetProgress(0.0f);
    Clear();
}

void HoldProgressWidget::Complete() {
    SetIcon(doneText);
    // Hides only the percentage and the bar; the label stays, with the done text.
    SetVisible(false);
    Clear();
}

void HoldProgressWidget::Hide() {
    // A timer left running would activate the object again after it was hidden.
    revealTimer.Kill();
    gameObject().SetActive(false);
}

void HoldProgressWidget::SetProgress(float value) {
    if (fill != nullptr)
        fill->SetValue(value);
    if (percentText != nullptr)
        percentText->SetText(FormatPercent(value));
}

void HoldProgressWidget::SetVisible(bool shown) {
    if (percentText != nullptr)
        percentText->gameObject().SetActive(shown);
    if (fill != nullptr)
        fill->gameObject().SetActive(shown);
}

void HoldProgressWidget::SetIcon(const std::string& text) {
    if (label != nullptr)
        label->SetText(text);
}

void HoldProgressWidget::Clear() {
    revealTimer.Kill();
    // The callback holds its own reference and checks it, because the object may be gone when the
    // delay ends.
    engine::Ref<engine::GameObject> widget(gameObject());
    revealTimer = engine::Tweens::DelayedCall(revealDelay, {*this, [widget] {
                                                                if (widget != nullptr)
                                                                    widget->SetActive(true);
                                                            }});
    revealTimer.SetLink(gameObject());
}

void HoldProgressWidget::Reflect(engine::TypeBuilder<HoldProgressWidget>& type) {
    type.Field("label", &HoldProgressWidget::label)
        .Field("percentText", &HoldProgressWidget::percentText)
        .Field("fill", &HoldProgressWidget::fill)
        .Field("startText", &HoldProgressWidget::startText)
        .Field("doneText", &HoldProgressWidget::doneText)
        .Field("revealDelay", &HoldProgressWidget::revealDelay)
        .Method("Show", &HoldProgressWidget::Show)
        .Method("Complete", &HoldProgressWidget::Complete)
        .Method("Hide", &HoldProgressWidget::Hide)
        .Method("SetProgress", &HoldProgressWidget::SetProgress)
        .Method("SetVisible", &HoldProgressWidget::SetVisible)
        .Method("SetIcon", &HoldProgressWidget::SetIcon)
        .Method("Clear", &HoldProgressWidget::Clear);
}
ENGINE_REFLECTION(HoldProgressWidget);

}  // namespace brenloch
