/*
 * Wraps a scene name, unchecked, in a fixed prefix and suffix as its key.
 */
#include "src/foundation/loading/startup/SceneKeyResolver.h"

#include <string>

namespace brenloch {

std::string SceneKeyResolver::Resolve(std::string_view sceneName) const {
    std::string key(kPrefix);
    key.append(sceneName).append(kSuffix);
    return key;
}

}  // namespace brenloch
