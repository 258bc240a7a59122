#pragma once

#include <string>

#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"

namespace engine {
class GameObject;
}

namespace brenloch {

class InfoWindow;

// A sign the player reads as often as they like: inside its trigger a prompt shows, and the interact
// press opens the information window with its text. The prompt object is required.
class InfoSign : public engine::MonoBehaviour {
public:
    ENGINE_REFLECTED(InfoSign);

    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    std::string text;
    engine::Ref<engine::GameObject> promptObject;

private:
    void SetInside(bool inside);

    bool inside_ = false;
    engine::Ref<InfoWindow> window_;
};

}  // namespace brenloch
