#pragma once

#include <string>

#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"
#include "src/foundation/windows/UiWindow.h"

namespace engine {
class Text;
}

namespace brenloch {

// The HUD line with the level's current objective. The objective sequence opens, fills and closes it;
// the window holds no objective logic of its own.
class ObjectiveWindow : public UiWindow {
public:
    ENGINE_REFLECTED(ObjectiveWindow);

    ObjectiveWindow();

    // Only the label changes; the window is neither opened nor closed. Without a label an error is logged.
    void SetText(std::string text);

    engine::Ref<engine::Text> textLabel;
};

}  // namespace brenloch
