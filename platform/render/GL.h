#pragma once

namespace engine {

// Switches of the low-level graphics state.
class GL {
public:
    // Whether front and back faces swap for culling (set while drawing a mirrored view).
    static bool invertCulling();
    static void SetInvertCulling(bool invert);
};

}  // namespace engine
