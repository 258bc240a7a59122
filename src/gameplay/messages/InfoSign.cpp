/*
 * Lets the player open an information text from inside a trigger, as often as wanted. The trigger
 * callbacks go through SetInside, which keeps the prompt object, the HUD prompt and the inside_
 * flag in step. Update looks for the interact press only while that flag is set and the window
 * found in Start is closed.
 */
#include "src/gameplay/messages/InfoSign.h"

#include "platform/core/object/GameObject.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "src/gameplay/messages/HudControls.h"
#include "src/gameplay/messages/WindowLookup.h"
#include "src/player/body/PlayerBody.h"
#include "src/player/body/PlayerCollider.h"
#include "src/player/input/InputReader.h"
#include "src/ui/windows/InfoWindow.h"
#include "src/ui/windows/WindowNames.h"

namespace brenloch {

void InfoSign::Start() {
    window_ = FindWindow<InfoWindow>(WindowNames::kInformation, *this);
    if (promptObject == nullptr)
        engine::Debug::LogError("Information sign has no prompt object; it shows no prompt", this);
}

void InfoSign::Update() {
    // An open window is left alone, so pressing interact while reading does not start the text
    // again.
    if (!inside_ || window_ == nullptr || window_->isOpen)
        return;
    engine::Ref<PlayerBody> player = PlayerBody::Instance();
    if (player != nullptr && player->inputReader != nullptr && player->inputReader->WasInteractPressed())
        window_->ShowText(text);
}

void InfoSign::OnTriggerEnter(engine::Collider& other) {
    if (IsPlayerCollider(other))
        SetInside(true);
}

void InfoSign::OnTriggerExit(engine::Collider& other) {
    if (IsPlayerCollider(other))
        SetInside(false);
}

void InfoSign::SetInside(bool inside) {
    // Only the object is optional here: without it the HUD prompt and the flag still change, and
    // the sign stays readable.
    if (promptObject != nullptr)
        promptObject->SetActive(inside);
    SetActionPromptShown(inside);
    inside_ = inside;
}

void InfoSign::Reflect(engine::TypeBuilder<InfoSign>& type) {
    type.Field("text", &InfoSign::text).Field("promptObject", &InfoSign::promptObject);
}
ENGINE_REFLECTION(InfoSign);

}  // namespace brenloch
