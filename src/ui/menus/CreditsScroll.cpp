/*
 * Moves a credits text by adding a step scaled by the frame time to its anchored position, so the
 * pace does not depend on the frame rate. Update and ToggleRunning share the running flag.
 */
#include "src/ui/menus/CreditsScroll.h"

#include "platform/core/loop/Time.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/ui/canvas/RectTransform.h"
#include "src/player/input/LegacyInput.h"

namespace brenloch {

void CreditsScroll::Reflect(engine::TypeBuilder<CreditsScroll>& type) {
    type.Field("content", &CreditsScroll::content)
        .Field("speed", &CreditsScroll::speed)
        .Field("speedChange", &CreditsScroll::speedChange)
        .Field("running", &CreditsScroll::running)
        .Method("ToggleRunning", &CreditsScroll::ToggleRunning);
}
ENGINE_REFLECTION(CreditsScroll);

void CreditsScroll::Update() {
    if (!running || content == nullptr)
        return;
    const float deltaTime = engine::Time::deltaTime();
    // With the defaults, Up gives 20 + 100 = 120 units per second, Down gives 20 - 100 = -80, and
    // both held together leave 20.
    float delta = deltaTime * speed;
    if (LegacyInput::GetKey(engine::KeyCode::UpArrow))
        delta += deltaTime * speedChange;
    if (LegacyInput::GetKey(engine::KeyCode::DownArrow))
        delta -= deltaTime * speedChange;
    // A stopped roll is not updated, so Space only stops it; ToggleRunning starts it again.
    if (LegacyInput::GetKey(engine::KeyCode::Space))
        running = !running;
    // The frame in which Space stops the roll still moves it by its delta.
    content->SetAnchoredPosition(content->anchoredPosition() + engine::Vector2(0.0f, delta));
}

bool CreditsScroll::ToggleRunning() {
    running = !running;
    return running;
}

}  // namespace brenloch
