#pragma once

#include <vector>

#include "platform/core/math/Color.h"
#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"
#include "src/ui/menus/BackActionWindow.h"

namespace engine {
class Graphic;
}

namespace brenloch {

// Colours one marker per stored level record when it opens; records beyond the markers are not shown.
// Its back action or Escape returns to the home window.
class LevelProgressWindow : public BackActionWindow {
public:
    ENGINE_REFLECTED(LevelProgressWindow);

    LevelProgressWindow();

    void Open() override;

    std::vector<engine::Ref<engine::Graphic>> markers;
    engine::Color highlightColor = engine::Color::white();
};

}  // namespace brenloch
