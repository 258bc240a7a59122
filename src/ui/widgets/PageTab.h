#pragma once

#include <string>

#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"

namespace engine {
class Toggle;
}

namespace brenloch {

class UiWindow;

// One page of a page selector: its title, the window that shows it and the toggle that picks it.
struct PageTab {
    ENGINE_REFLECTED(PageTab);

    std::string title;
    engine::Ref<UiWindow> window;
    engine::Ref<engine::Toggle> toggle;
};

}  // namespace brenloch
