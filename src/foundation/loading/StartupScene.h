#pragma once

#include <string>

#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/reflect/TypeBuilder.h"

namespace brenloch {

// The first scene's one job: load the guest scene when the player plays without an account, else the
// account scene.
class StartupScene : public engine::MonoBehaviour {
public:
    static void Reflect(engine::TypeBuilder<StartupScene>& type);

    void Start() override;

    std::string guestSceneName;
    std::string accountSceneName;
};

}  // namespace brenloch
