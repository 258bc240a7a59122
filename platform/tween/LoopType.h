#pragma once

namespace engine {

// How a tween with several loops starts each new loop: from the start again, back and forth, or on
// from where the previous loop ended (each loop adds the whole change once more).
enum class LoopType : int {
    Restart = 0,
    Yoyo = 1,
    Incremental = 2,
};

}  // namespace engine
