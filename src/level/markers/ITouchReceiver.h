#pragma once

namespace engine {
class GameObject;
}  // namespace engine

namespace brenloch {

// A level object that reacts when the player's trigger touches its collider.
class ITouchReceiver {
public:
    virtual ~ITouchReceiver() = default;
    // `toucher` is the object whose trigger entered the receiver's collider.
    virtual void OnTouched(engine::GameObject& toucher) = 0;
};

}  // namespace brenloch
