#pragma once

#include <string>

#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/reflect/Reflected.h"

namespace brenloch {

// The first scene's one job: load the guest scene when the player plays without an account, else the
// account scene.
class StartupScene : public engine::MonoBehaviour {
public:
    ENGINE_REFLECTED(StartupScene);

    void Start() override;

    std::string guestSceneName;
    std::string accountSceneName;
};

}  // namespace brenloch
