#pragma once

#include <string_view>

#include "src/foundation/loading/startup/ISceneKeyResolver.h"

namespace brenloch {

// Scene keys are the scene's name under the scene folder of the content catalogue.
class SceneKeyResolver : public ISceneKeyResolver {
public:
    static constexpr std::string_view kPrefix = "Scenes/";
    static constexpr std::string_view kSuffix = "";

    std::string Resolve(std::string_view sceneName) const override;
};

}  // namespace brenloch
