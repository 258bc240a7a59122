#pragma once

#include "platform/core/math/Vector2.h"
#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"
#include "platform/ui/canvas/RectTransform.h"

namespace brenloch {

// Eases its panel down to y = 0 while the on-screen keyboard is shown and back to where it started once
// it is gone, covering the frame's share of the remaining distance (all of it in a frame of a second or
// more, so a long frame never overshoots).
class KeyboardAwarePanel : public engine::MonoBehaviour {
public:
    ENGINE_REFLECTED(KeyboardAwarePanel);

    void Start() override;
    void Update() override;

    engine::Vector2 homePosition() const { return home_; }

private:
    engine::Ref<engine::RectTransform> rect_;
    engine::Vector2 home_;
};

}  // namespace brenloch
