#pragma once

namespace engine {

class GameObject;

// The message a camera sends while it renders. A behaviour that wants it derives from this as well: a
// camera's Render sends OnWillRenderObject to every behaviour taking it (enabled or not) on the object
// of each renderer it is about to draw, once per renderer, with Camera::current() set to that camera.
class RenderMessages {
public:
    virtual ~RenderMessages() = default;

    virtual void OnWillRenderObject() {}

    // Sends OnWillRenderObject to the behaviours of the object that take it; an exception escaping one is
    // logged and the others still get it.
    static void SendWillRenderObject(GameObject& gameObject);
};

}  // namespace engine
