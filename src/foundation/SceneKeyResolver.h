#pragma once

#include <string_view>

#include "foundation/ISceneKeyResolver.h"

namespace brenloch {

// Scene keys are the scene's name inside the scene folder of the content catalogue.
class SceneKeyResolver : public ISceneKeyResolver {
public:
    static constexpr std::string_view kPrefix = "scenes/";
    static constexpr std::string_view kSuffix = ".scene";

    std::string Resolve(std::string_view sceneName) const override;
};

}  // namespace brenloch
