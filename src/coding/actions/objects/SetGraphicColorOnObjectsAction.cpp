/*
 * Recolours the Graphic of each listed object, treating alpha apart from red, green and blue. One
 * pass runs on entry; with everyFrame, OnUpdate runs more, and these pick up changed settings.
 */
#include "src/coding/actions/objects/SetGraphicColorOnObjectsAction.h"

#include <algorithm>

#include "platform/core/object/GameObject.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/fsm/Fsm.h"
#include "platform/fsm/FsmFieldCodecs.h"
#include "platform/ui/canvas/Graphic.h"
#include "src/coding/actions/ArrayValues.h"

namespace brenloch {

void SetGraphicColorOnObjectsAction::Reflect(engine::TypeBuilder<SetGraphicColorOnObjectsAction>& type) {
    type.Field("gameObjects", &SetGraphicColorOnObjectsAction::gameObjects)
        .Field("color", &SetGraphicColorOnObjectsAction::color)
        .Field("overrideAlpha", &SetGraphicColorOnObjectsAction::overrideAlpha)
        .Field("alpha", &SetGraphicColorOnObjectsAction::alpha)
        .Field("everyFrame", &SetGraphicColorOnObjectsAction::everyFrame);
}
ENGINE_REFLECTION(SetGraphicColorOnObjectsAction);

void SetGraphicColorOnObjectsAction::Reset() {
    gameObjects = {};
    // With these values a pass turns graphics white but leaves their transparency as it is; the
    // alpha of 1 counts only once overrideAlpha is on.
    color = engine::FsmColor(engine::Color::white());
    overrideAlpha = engine::FsmBool(false);
    alpha = engine::FsmFloat(1.0f);
    everyFrame = false;
}

void SetGraphicColorOnObjectsAction::OnEnter() {
    Run();
    if (!everyFrame)
        Finish();
}

void SetGraphicColorOnObjectsAction::OnUpdate() {
    Run();
}

void SetGraphicColorOnObjectsAction::Run() {
    const engine::Color wanted = color.Value();
    for (const engine::Ref<engine::GameObject>& object : ArrayValues::Objects(gameObjects)) {
        const engine::Ref<engine::Graphic> graphic = object->GetComponent<engine::Graphic>();
        // Objects without a Graphic are passed over silently.
        if (graphic == nullptr)
            continue;
        // The alpha inside color is never used. With overrideAlpha on, 1.5 becomes 1 and -0.2
        // becomes 0; with it off, the graphic's present alpha is written back, so a
        // half-transparent one stays so.
        const float a = overrideAlpha.Value() ? std::clamp(alpha.Value(), 0.0f, 1.0f) : graphic->color().a;
        graphic->SetColor(engine::Color(wanted.r, wanted.g, wanted.b, a));
    }
}

}  // namespace brenloch
