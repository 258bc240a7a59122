#pragma once

namespace engine {

// How many physics messages were sent to one game object, whether a component handled them or not.
struct PhysicsMessageCounts {
    int triggerEnter = 0;
    int triggerExit = 0;
    int collisionEnter = 0;
};

}  // namespace engine
