#pragma once

#include <string>
#include <string_view>

namespace brenloch {

// Turns a scene's name into the key under which the content system knows the scene.
class ISceneKeyResolver {
public:
    virtual ~ISceneKeyResolver() = default;
    virtual std::string Resolve(std::string_view sceneName) const = 0;
};

}  // namespace brenloch
