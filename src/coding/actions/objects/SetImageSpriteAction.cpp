/*
 * Puts a sprite on the Image of the resolved object, once on entry. The Image is looked for before
 * the sprite is examined, so a run logs at most one warning, and the sprite is set only when both
 * are there.
 */
#include "src/coding/actions/objects/SetImageSpriteAction.h"

#include <string_view>

#include "platform/core/object/GameObject.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/fsm/Fsm.h"
#include "platform/fsm/FsmFieldCodecs.h"
#include "platform/ui/canvas/Image.h"
#include "platform/ui/canvas/Sprite.h"
#include "src/coding/language/TextRules.h"

namespace brenloch {

namespace {

constexpr std::string_view kNoImageWarning = "no Image on ";
constexpr std::string_view kNoSpriteWarning = "the sprite setting holds no Sprite";

}  // namespace

void SetImageSpriteAction::Reflect(engine::TypeBuilder<SetImageSpriteAction>& type) {
    type.Field("gameObject", &SetImageSpriteAction::gameObject)
        .Field("sprite", &SetImageSpriteAction::sprite);
}
ENGINE_REFLECTION(SetImageSpriteAction);

void SetImageSpriteAction::Reset() {
    gameObject = {};
    sprite = {};
}

void SetImageSpriteAction::OnEnter() {
    Run();
    Finish();
}

void SetImageSpriteAction::Run() {
    const engine::Ref<engine::GameObject> object = fsm().GetOwnerDefaultTarget(gameObject);
    // A missing object is silent, in contrast to the two cases below.
    if (object == nullptr)
        return;
    const engine::Ref<engine::Image> image = object->GetComponent<engine::Image>();
    if (image == nullptr) {
        LogWarning(TextRules::Concat({kNoImageWarning, object->name()}));
        return;
    }
    // The setting is a general object reference, so it has to be cast before use. When the cast
    // gives null, the Image keeps its current sprite instead of being cleared.
    if (const engine::Ref<engine::Sprite> shown = engine::RefCast<engine::Sprite>(sprite.Value()))
        image->SetSprite(shown);
    else
        LogWarning(kNoSpriteWarning);
}

}  // namespace brenloch
