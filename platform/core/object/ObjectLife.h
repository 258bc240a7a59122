#pragma once

namespace engine {

// The engine life of one object, shared by every Ref to it: it outlives the object's storage, so a
// Ref can always tell whether its object is still alive without touching the object itself.
struct ObjectLife {
    bool alive = true;
};

}  // namespace engine
