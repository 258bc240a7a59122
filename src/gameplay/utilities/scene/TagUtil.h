#pragma once

namespace engine {
class Component;
}

namespace brenloch {

// Whether the component's game object carries the "Player" tag.
class TagUtil {
public:
    static bool IsPlayer(const engine::Component& component);
};

}  // namespace brenloch
